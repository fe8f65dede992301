functie g(int p)
	intoarce p + 1
sfarsit
int a
start
	a = g(1.5) * 2
	scrie a
stop
