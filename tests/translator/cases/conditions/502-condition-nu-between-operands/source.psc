int x
start
	x = 1
	daca 10 !x >= 1 atunci x = 2
stop
