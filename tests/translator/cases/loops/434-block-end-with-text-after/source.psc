int i
start
	pentru i = 1 pana la 3 executa
		scrie i
	@ scrie i
stop
