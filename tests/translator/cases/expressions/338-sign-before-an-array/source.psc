int v[3]
procedura p(int t[])
	scrie t[0]
sfarsit
start
	v[0] = 1
	p(-v)
stop
