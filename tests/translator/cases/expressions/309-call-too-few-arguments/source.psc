functie f(int p, float q)
	intoarce p * q
sfarsit
int a
start
	a = f(a)
stop
