procedura (int a)
	scrie a
sfarsit
start
stop
