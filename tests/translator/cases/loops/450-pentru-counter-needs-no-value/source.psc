int i
start
	pentru i = i pana la 3 executa scrie i
stop
