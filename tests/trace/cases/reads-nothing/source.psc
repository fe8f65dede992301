int i, s
start
	s = 0
	pentru i = 1 pana la 3 executa s = s + i
	scrie "s=", s
stop
