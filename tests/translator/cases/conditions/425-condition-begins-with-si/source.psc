int a, b
start
	a = 1
	b = 2
	daca si a < b atunci a = 3
stop
