int x, n, i
start
	n = 3
	x = 5
	daca(x == 5) atunci x = 4
	pentru i = 1 pana la(n) cu pasul(1) executa x = x - 1
	repeta
		x = x - 1
	pana cand(x <= 2)
	repeta
		x = x + 1
	cat timp(x < 5)
	scrie x
stop
