procedura p(int a
	scrie a
sfarsit
start
stop
