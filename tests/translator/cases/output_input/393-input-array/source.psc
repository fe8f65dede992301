int v[10]
start
	citeste v
stop
