procedura p(char t[])
	scrie t
sfarsit
start
	p("\x")
stop
