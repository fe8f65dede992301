procedura p(int a)
	intoarce a
sfarsit
start
stop
