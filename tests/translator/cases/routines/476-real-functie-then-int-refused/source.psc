functie h(int a)
	intoarce a / 2.0
	intoarce a
sfarsit
start
stop
