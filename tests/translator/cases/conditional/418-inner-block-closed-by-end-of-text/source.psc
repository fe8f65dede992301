int i, x
start
	x = 1
	daca x > 0 atunci
		pentru i = 1 pana la 3 executa
			scrie i
		@
		cat timp x < 3 executa
			x = x + 1
