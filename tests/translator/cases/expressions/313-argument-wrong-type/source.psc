functie g(int p)
	intoarce p + 1
sfarsit
int a
char s[10]
start
	a = g(s)
stop
