int i, n
start
	n = 1
	pentru i = 5 pana la n cu pasul -2 executa scrie i
	pentru i = 5, n, (-1) executa scrie i
	pentru i = 5, n, -0.5 executa scrie i
	pentru i = 1, 5, 2 executa scrie i
	pentru i = 1, 5, -0 executa scrie i
	pentru i = 5, 1, n - 2 executa scrie i
	pentru i = 5, 1, -n executa scrie i
	pentru i = 5 pana la 1 executa scrie i
stop
