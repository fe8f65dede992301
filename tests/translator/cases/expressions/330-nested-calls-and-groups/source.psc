int a, b
functie g(int n)
	intoarce n * 2
sfarsit
functie f(int p, int q)
	intoarce p - q
sfarsit
start
	citeste a, b
	a = f(g(a), (b + 1) * 2) + g(f(a, b))
	scrie a
stop
