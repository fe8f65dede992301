int a, b
start
	citeste a, b
	scrie a, , b
stop
