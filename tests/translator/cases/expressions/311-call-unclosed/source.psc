functie f(int p, float q)
	intoarce p * q
sfarsit
int a
start
	a = 1
	a = f(a, 2
stop
