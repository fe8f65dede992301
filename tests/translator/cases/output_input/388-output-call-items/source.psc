int a
functie f(int p, float q)
	intoarce p * q
sfarsit
procedura p(int n)
	scrie n
sfarsit
start
	a = 2
	scrie f(a, 1.5), a
	scrie p(a)
stop
