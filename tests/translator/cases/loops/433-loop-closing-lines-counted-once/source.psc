int i, x
start
	x = 0
	pentru i = 1, 2 executa x = x + i
	pentru i = 1, 2 executa
		x = x + i
	@
	cat timp x < 9 executa x = x + 1
	cat timp x < 9 executa
		x = x + 1
	@
	repeta
		x = x - 1
	pana cand x < 5
	repeta
		x = x - 1
	cat timp x > 3
	y = 1
stop
