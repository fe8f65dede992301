functie f()
	intoarce 1
sfarsit
int a
start
	a = f(2)
stop
