int i, s
functie m(int a, int b)
	intoarce a + b
sfarsit
start
	s = 0
	pentru i = m(0, 1) pana la m(2, 3) cu pasul m(1, 1) executa s = s + i
	pentru i = m(0, 1), m(2, 3), m(1, 1) executa s = s + i
	scrie s
stop
