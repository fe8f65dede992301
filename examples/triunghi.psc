*) Triunghi: citeste n, scrie un triunghi de n randuri din stelute; un rand il scrie o procedura care primeste lungimea si textul de repetat. Intrare: 4. Iesire: *, **, ***, **** pe patru randuri
int n, i
procedura linie(int k, char s[])
	int j
	pentru j = 1 pana la k executa scrie s
	scrie "\n"
sfarsit
start
	citeste n
	pentru i = 1 pana la n executa linie(i, "*")
stop
