int a
start
	citeste a,
	scrie a
stop
