int a, b
start
	citeste a, b
	a = a < b
stop
