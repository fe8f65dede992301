*) Sume intr-o matrice: citeste n si m (cel mult 10), apoi o matrice de n linii si m coloane, pe
*) linii. Scrie fiecare linie urmata de suma ei, apoi sumele coloanelor urmate de suma tuturor
*) elementelor, apoi transpusa: m linii si n coloane, linia j fiind coloana j a matricei.
*) Intrare: 2 3 1 2 3 4 5 6
*) Iesire:
*)   1 2 3 | 6
*)   4 5 6 | 15
*)   5 7 9 | 21
*)   transpusa:
*)   1 4
*)   2 5
*)   3 6
int a[10][10], n, m, i, j, s, t
start
	citeste n, m
	pentru i = 0 pana la n - 1 executa
		pentru j = 0 pana la m - 1 executa citeste a[i][j]
	@
	t = 0
	pentru i = 0 pana la n - 1 executa
		s = 0
		pentru j = 0 pana la m - 1 executa
			scrie a[i][j], " "
			s = s + a[i][j]
		@
		scrie "| ", s, "\n"
		t = t + s
	@
	pentru j = 0 pana la m - 1 executa
		s = 0
		pentru i = 0 pana la n - 1 executa s = s + a[i][j]
		scrie s, " "
	@
	scrie "| ", t, "\ntranspusa:\n"
	pentru j = 0 pana la m - 1 executa
		scrie a[0][j]
		pentru i = 1 pana la n - 1 executa scrie " ", a[i][j]
		scrie "\n"
	@
stop
