int i, b, m[3][4]
functie f()
	intoarce 7
sfarsit
start
	citeste i, b, m[i][b + 1]
	m[i + 1][b] = f() - m[i][b + 1]
	scrie m[i + 1][b], f()
stop
