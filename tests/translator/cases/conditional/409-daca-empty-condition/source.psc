int a
start
	a = 1
	daca atunci a = 0
stop
