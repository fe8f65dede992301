int a
procedura p(int n)
	scrie n
sfarsit
start
	a = p(1) + 1
stop
