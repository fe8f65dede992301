int v[10]
start
	scrie v
stop
