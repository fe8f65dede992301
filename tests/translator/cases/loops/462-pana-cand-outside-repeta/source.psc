int x
start
	x = 0
	pana cand x > 1
stop
