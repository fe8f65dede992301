int v[10]
start
	citeste v[(1
stop
