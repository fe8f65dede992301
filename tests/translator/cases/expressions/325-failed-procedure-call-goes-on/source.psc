char s[10]
procedura p(int n)
	scrie n
sfarsit
start
	p(s)
	scrie "dupa"
stop
