int a, x
start
	a = 1
	daca a atunci x = 1
	altfel x = 2
	daca a atunci
		x = 3
	altfel
		x = 4
	@
	daca a atunci x = 5
	altfel
		x = 6
	@
	y = 7
stop
