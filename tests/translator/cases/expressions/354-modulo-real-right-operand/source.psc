int x
start
	x = 7 % (2.5 + 1)
	scrie x
stop
