int a, b, s
start
	citeste a, b
	s = 0
	cat timp a < b executa
		s = s + a
		a = a + 1
	@
	scrie s
stop
