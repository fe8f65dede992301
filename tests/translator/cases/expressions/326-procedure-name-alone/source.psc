procedura p(int n)
	scrie n
sfarsit
start
	p
stop
