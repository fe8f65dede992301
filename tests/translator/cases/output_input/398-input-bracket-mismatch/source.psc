int a, v[10]
start
	citeste v[(a]
stop
