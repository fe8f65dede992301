int i
start
	pentru i + 1 = 1 pana la 10 executa scrie i
stop
