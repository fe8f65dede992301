int a, m[3][4]
start
	a = m + 1
stop
