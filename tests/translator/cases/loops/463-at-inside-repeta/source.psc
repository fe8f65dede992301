int x
start
	x = 0
	repeta
		x = 1
	@
	pana cand x
stop
