int x, y
start
	x = 0
	repeta
		y = 0
		repeta
			y = y + 1
		pana cand y > 2
		x = x + y
	cat timp x < 10
	scrie x
stop
