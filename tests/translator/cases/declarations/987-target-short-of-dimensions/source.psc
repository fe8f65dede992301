int a, m[3][4]
start
	a = 0
	m = 1
stop
