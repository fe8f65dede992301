int a, b, x
start
	a = 2
	b = 1
	daca a > b atunci x = 1
	scrie x
stop
