int a, v[10]
start
	a = 1
	scrie v[(a]
stop
