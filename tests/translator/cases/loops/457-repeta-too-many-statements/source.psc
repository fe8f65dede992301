int x
start
	repeta x = 1
	pana cand x
stop
