*) Numerele prime: citeste n, scrie pe un rand numerele prime cel mult egale cu n, fiecare urmat de un spatiu. Intrare: 30. Iesire: 2 3 5 7 11 13 17 19 23 29
int n, i, d, prim
start
	citeste n
	pentru i = 2 pana la n executa
		prim = 1
		d = 2
		cat timp d * d <= i si prim egal 1 executa
			daca i % d == 0 atunci prim = 0
			d = d + 1
		@
		daca prim egal 1 atunci scrie i, " "
		@
	@
	scrie "\n"
stop
