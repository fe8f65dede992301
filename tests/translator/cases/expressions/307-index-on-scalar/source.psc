int a, x
start
	x = 1
	a = x[1]
stop
