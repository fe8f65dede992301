int x
start
	x = 0
	repeta
		x = x + 1
	pana cand x > 10
	scrie x
stop
