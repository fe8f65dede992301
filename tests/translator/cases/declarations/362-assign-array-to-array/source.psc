int v[10], w[10]
start
	v = w
stop
