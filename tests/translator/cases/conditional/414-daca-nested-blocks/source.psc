int a, b, x
start
	a = 1
	b = 2
	daca a atunci
		daca b atunci
			x = 1
		altfel
			x = 2
		@
		pentru a = 1 pana la 2 executa
			scrie x
		@
	altfel
		x = 3
	@
	scrie x
stop
