procedura p(int t[3][0])
	scrie 1
sfarsit
start
stop
