int i, j, x
start
	x = 0
	pentru i = 1, 3 executa pentru j = 1, i executa daca j < i atunci x = x + 1
	scrie x
stop
