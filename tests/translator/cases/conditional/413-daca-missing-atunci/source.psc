int a, x
start
	a = 1
	daca a > 0
	x = 1
	scrie x
stop
