int a
start
	a = 1
	cat timp executa a = a + 1
stop
