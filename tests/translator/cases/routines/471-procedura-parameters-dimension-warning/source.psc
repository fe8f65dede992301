procedura p(int a, float b[10])
	scrie a, b[0]
sfarsit
start
stop
