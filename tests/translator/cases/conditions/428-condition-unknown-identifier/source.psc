int a
start
	a = 1
	daca a < zz atunci a = 3
stop
