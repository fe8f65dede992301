*) Factorial recursiv: citeste n (cel mult 12), scrie n! calculat de o functie care se apeleaza pe ea insasi. Intrare: 10. Iesire: 10! = 3628800
int n
functie fact(int k)
	daca k <= 1 atunci intoarce 1
	intoarce k * fact(k - 1)
sfarsit
start
	citeste n
	scrie n, "! = ", fact(n), "\n"
stop
