int a
start
	a = 1
	daca a atunci
		int b
	@
stop
