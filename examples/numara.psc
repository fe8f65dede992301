*) Numara pozitive si negative: citeste numere intregi pana la primul 0, scrie cate sunt pozitive si cate negative (cat timp, daca cu altfel, nu). Intrare: 3 -1 4 -1 -5 9 0. Iesire: pozitive=3 negative=3
int x, p, m
start
	p = 0
	m = 0
	citeste x
	cat timp nu x == 0 executa
		daca x > 0 atunci p = p + 1
		altfel m = m + 1
		citeste x
	@
	scrie "pozitive=", p, " negative=", m, "\n"
stop
