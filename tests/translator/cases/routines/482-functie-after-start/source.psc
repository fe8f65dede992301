start
functie f(int a)
	intoarce a
sfarsit
stop
