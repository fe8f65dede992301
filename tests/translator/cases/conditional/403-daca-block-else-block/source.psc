int a, x
start
	a = 1
	daca a < 0 atunci
		x = 1
	altfel
		x = 2
		scrie x
	@
	scrie a
stop
