int a, b
start
	a = 1
	b = 5
	cat timp a < b executa
		a = a + 1
		scrie a
	@
stop
