int a, v[10]
start
	a = v[1][2]
stop
