int x, i, v[10]
start
	citeste x
	citeste v[i]
stop
