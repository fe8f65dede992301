functie f
	intoarce 1
sfarsit
start
stop
