*) Suma cifrelor: citeste un numar natural n, scrie suma cifrelor lui (repeta ... pana cand). Intrare: 90321. Iesire: suma cifrelor=15
int n, s
start
	citeste n
	s = 0
	repeta
		s = s + n % 10
		n = n / 10
	pana cand n == 0
	scrie "suma cifrelor=", s, "\n"
stop
