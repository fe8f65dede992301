int a, x
start
	a = 1
	daca a diferit 0 atunci
		x = 1
		scrie x
	@
	a = 0
stop
