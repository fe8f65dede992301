int a
functie f(int a)
	intoarce a + 1
sfarsit
start
	a = f(2)
	scrie a
stop
