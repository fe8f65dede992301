int v[10], i
start
	v[i] = 1
stop
