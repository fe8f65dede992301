int x
start
	x = 1
	daca x > 0 atunci x = 2
	altfel
		x = 3
stop
