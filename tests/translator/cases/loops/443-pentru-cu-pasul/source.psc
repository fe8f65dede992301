int i, n
start
	n = 9
	pentru i = 1 pana la n cu pasul 2 executa scrie i
	pentru i = 1, n cu pasul 3 executa scrie i
	pentru i = 1 pana la n, 4 executa scrie i
stop
