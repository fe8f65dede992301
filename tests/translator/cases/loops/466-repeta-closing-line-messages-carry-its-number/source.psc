int x, y
start
	x = 0
	repeta
		x = x + 1
	pana cand x > y
	scrie x
stop
