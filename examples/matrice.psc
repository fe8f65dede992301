*) Matrice: citeste o matrice 3 x 3 pe linii, scrie transpusa ei pe trei randuri si suma diagonalei principale. Intrare: 1 2 3 4 5 6 7 8 9. Iesire: 1 4 7, 2 5 8, 3 6 9 pe randuri, apoi urma=15
int a[3][3], i, j, s
start
	pentru i = 0 pana la 2 executa
		pentru j = 0 pana la 2 executa citeste a[i][j]
	@
	s = 0
	pentru i = 0 pana la 2 executa
		pentru j = 0 pana la 2 executa scrie a[j][i], " "
		scrie "\n"
		s = s + a[i][i]
	@
	scrie "urma=", s, "\n"
stop
