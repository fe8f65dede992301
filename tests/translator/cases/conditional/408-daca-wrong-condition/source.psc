int a, b, c
start
	a = 1
	b = 2
	c = 3
	daca a < b < c atunci a = 0
stop
