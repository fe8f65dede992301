int n
start
	citeste n
	cat timp n == 3 executa n = 3
	scrie n
stop
