procedura q(int n)
	scrie n
sfarsit
start
	q(1) + 1
stop
