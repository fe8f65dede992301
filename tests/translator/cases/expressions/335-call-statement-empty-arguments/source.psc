procedura p(int n, float r)
	scrie n, r
sfarsit
start
	p()
stop
