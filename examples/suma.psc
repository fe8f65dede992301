int a, b
start
	citeste a, b
	scrie "suma=", a + b
stop
