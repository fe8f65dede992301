int total
functie total(int a)
	intoarce a
sfarsit
start
stop
