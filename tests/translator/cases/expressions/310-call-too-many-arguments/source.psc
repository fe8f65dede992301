functie f(int p, float q)
	intoarce p * q
sfarsit
int a
start
	a = 1
	a = f(a, a, a)
stop
