*) Sortare: citeste n si n numere intregi, le ordoneaza crescator cu o procedura care primeste tabloul si scrie sirul ordonat. Intrare: 6 si 5 -2 9 0 3 3. Iesire: -2 0 3 3 5 9
int v[100], n, i
procedura sorteaza(int a[], int m)
	int p, q, t
	pentru p = 0 pana la m - 2 executa
		pentru q = p + 1 pana la m - 1 executa
			daca a[q] < a[p] atunci
				t = a[p]
				a[p] = a[q]
				a[q] = t
			@
		@
	@
sfarsit
start
	citeste n
	pentru i = 0 pana la n - 1 executa citeste v[i]
	sorteaza(v, n)
	pentru i = 0 pana la n - 1 executa scrie v[i], " "
	scrie "\n"
stop
