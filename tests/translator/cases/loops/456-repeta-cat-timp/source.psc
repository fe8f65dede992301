int x
start
	x = 0
	repeta
		x = x + 1
	cat timp x < 10
	scrie x
stop
