functie f(int n)
	scrie n
	intoarce n
sfarsit
int x
start
stop
