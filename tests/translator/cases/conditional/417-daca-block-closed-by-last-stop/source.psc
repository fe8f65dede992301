int x
start
	x = 1
	daca x > 0 atunci
		scrie x
stop
