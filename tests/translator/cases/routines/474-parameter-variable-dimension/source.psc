int n
procedura p(int v[n])
	scrie v[0]
sfarsit
start
stop
