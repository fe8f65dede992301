functie h(char c)
	intoarce c
sfarsit
start
stop
