int x
start
	x = 0
	repeta
		x = x + 1
