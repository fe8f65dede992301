int x
start
	x = 0	repeta
		x = x + 1  *) comentariu	pana cand x >= 3
	scrie x
	repeta
		x = x - 1
	cat timp
stop
