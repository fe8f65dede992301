functie f(float 3)
	intoarce 1
sfarsit
start
stop
