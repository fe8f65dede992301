int x
start
	x = 0
	repeta
		cat timp x < 3 executa x = x + 1
		cat timp x < 6 executa
			x = x + 1
		@
	pana cand x > 5
	scrie x
stop
