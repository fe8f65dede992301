int a, v[10]
start
	v[1] = 3
	a = v[2.5] + v[1]
stop
