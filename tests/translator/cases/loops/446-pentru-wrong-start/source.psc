int i
start
	pentru i = pana la 10 executa scrie i
stop
