int a
procedura p(int n, float r)
	scrie n, r
sfarsit
start
	a = 1
	p(a, 2.5)
	p(a + 1, a)
	scrie p(a, 1.5)
stop
