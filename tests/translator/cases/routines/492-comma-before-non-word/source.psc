functie f(int a, 5)
	intoarce 1
sfarsit
start
stop
