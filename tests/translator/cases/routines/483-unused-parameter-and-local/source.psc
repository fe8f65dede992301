procedura p(int a, int b)
	int c, d
	c = a
	scrie c
sfarsit
start
	p(1, 2)
stop
