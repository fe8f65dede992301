*) Repeta in ambele forme: citeste n, numara de la n in jos pana la 1 (repeta ... cat timp), apoi de la 1 in sus pana la n (repeta ... pana cand). Intrare: 5. Iesire: 5 4 3 2 1 si 1 2 3 4 5 pe doua randuri
int n, k
start
	citeste n
	k = n
	repeta
		scrie k, " "
		k = k - 1
	cat timp k > 0
	scrie "\n"
	k = 0
	repeta
		k = k + 1
		scrie k, " "
	pana cand k >= n
	scrie "\n"
stop
