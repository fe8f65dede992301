int a, b, i, s
start
	citeste a, b
	s = 0
	pentru i = a pana la b executa s = s + i
	scrie s
stop
