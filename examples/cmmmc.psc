*) Cmmdc si cmmmc pentru n numere: citeste n si n numere naturale nenule, scrie cel mai mare
*) divizor comun si cel mai mic multiplu comun al lor. Cmmdc il da o functie (algoritmul lui
*) Euclid, prin impartiri repetate); cmmmc(a, b) = a / cmmdc(a, b) * b.
*) Intrare: 3 12 18 30
*) Iesire:
*)   cmmdc=6 cmmmc=180
int n, i, x, d, m
functie cmmdc(int a, int b)
	int r
	cat timp b != 0 executa
		r = a % b
		a = b
		b = r
	@
	intoarce a
sfarsit
start
	citeste n, x
	d = x
	m = x
	pentru i = 2 pana la n executa
		citeste x
		d = cmmdc(d, x)
		m = m / cmmdc(m, x) * x
	@
	scrie "cmmdc=", d, " cmmmc=", m, "\n"
stop
