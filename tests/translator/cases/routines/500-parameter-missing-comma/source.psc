procedura p(int a char b)
	scrie a
sfarsit
start
stop
