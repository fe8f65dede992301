functie f(int a) x
	intoarce a
sfarsit
start
stop
