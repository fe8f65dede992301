int x
start
	x = 1
	repeta
		x = x + 1
stop
