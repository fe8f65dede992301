int a, x
start
	a = 2
	daca a egal 2 atunci x = 1
	altfel x = 2
	scrie x
stop
