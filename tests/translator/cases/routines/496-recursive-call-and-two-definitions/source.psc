int w[3]
functie f(int n)
	daca n < 2 atunci intoarce 1
	intoarce n * f(n - 1)
sfarsit
procedura p(int v[], int n)
	int i
	pentru i = 0, n - 1 executa scrie v[i], f(i)
sfarsit
start
	w[0] = 1
	p(w, 1)
stop
