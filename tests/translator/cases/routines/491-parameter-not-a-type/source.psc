functie f(x a)
	intoarce 1
sfarsit
start
stop
