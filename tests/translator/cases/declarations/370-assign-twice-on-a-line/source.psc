int a, b
start
	a = b = 1
stop
