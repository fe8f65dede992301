int i, x
start
	x = 0
	pentru i = 1 pana la 10 executa
		x = x + i
		scrie x
	@
stop
