int x
start
	x = 2  *) un comentariu (cu paranteza
	cat timp x < 5 executa x = x + 1
	scrie "x=", x, "\n"
stop
