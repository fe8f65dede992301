int a, v[10]
start
	citeste a
	a = v[a)
stop
