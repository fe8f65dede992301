int a
start
	a = 1
	cat timp a < 5 executa a = a + 1
	scrie a
stop
