int a, x
start
	a = 1
	daca a atunci x = 1
	@
	y = 2
stop
