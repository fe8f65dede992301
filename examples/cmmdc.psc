*) Cel mai mare divizor comun (algoritmul lui Euclid): citeste doua numere naturale a si b, scrie cmmdc=D. Intrare: 12 18. Iesire: cmmdc=6
int a, b, r
start
	citeste a, b
	cat timp b diferit 0 executa
		r = a % b
		a = b
		b = r
	@
	scrie "cmmdc=", a, "\n"
stop
