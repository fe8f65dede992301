functie f(int n)
	intoarce n
sfarsit
start
	f(3)
stop
