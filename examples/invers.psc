*) Numara in jos cu pentru (pas -1) si aduna cu cat timp; fisier scris cu LF, ca de un editor de pe Linux
*) Intrare: 5
*) Iesire:
*)   5 4 3 2 1
*)   suma=15
int n, i, s
start
	citeste n
	pentru i = n, 1, -1 executa scrie i, " "
	scrie "\n"
	s = 0
	i = 0
	cat timp(i < n) executa
		i = i + 1
		s = s + i
	@
	scrie "suma=", s, "\n"
stop
