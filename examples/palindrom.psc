*) Palindrom: citeste n si n numere naturale, scrie pentru fiecare DA daca se citeste la fel de la coada la cap, altfel NU, cate unul pe rand. Intrare: 4 si 121 123 7 1221. Iesire: DA NU DA DA pe patru randuri
int n, i, x
functie invers(int k)
	int r
	r = 0
	cat timp k > 0 executa
		r = r * 10 + k % 10
		k = k / 10
	@
	intoarce r
sfarsit
start
	citeste n
	pentru i = 1 pana la n executa
		citeste x
		daca invers(x) == x atunci scrie "DA\n"
		altfel scrie "NU\n"
	@
stop
