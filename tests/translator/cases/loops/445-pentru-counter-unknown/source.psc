start
	pentru k = 1 pana la 10 executa scrie k
stop
