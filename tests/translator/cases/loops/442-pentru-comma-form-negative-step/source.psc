int i, n
start
	n = 1
	pentru i = 10, n, -1 executa scrie i
stop
