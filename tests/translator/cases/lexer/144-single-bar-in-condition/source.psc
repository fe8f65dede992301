int x
start
	x = 1
	daca x | 1 atunci x = 2
stop
