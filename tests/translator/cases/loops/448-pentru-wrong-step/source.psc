int i
start
	pentru i = 1 pana la 10 cu pasul executa scrie i
stop
