int a
start
	a = 1
	daca a atunci
		a = 2
