int a, m[3][4]
start
	a = 0
	a[1] = 2
stop
