functie f(int a)
	intoarce a
sfarsit x
start
stop
