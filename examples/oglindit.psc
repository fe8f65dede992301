*) Cifrele unui numar: citeste un numar natural n si scrie cate cifre are, suma lor, cifra cea
*) mai mare si rasturnatul lui (cifrele in ordine inversa). Cifrele se iau de la coada: ultima
*) este n % 10, iar n / 10 este numarul fara ea.
*) Intrare: 52708
*) Iesire:
*)   cifre=5 suma=22 maxima=8 rasturnat=80725
int n, c, k, s, mx, r
start
	citeste n
	k = 0
	s = 0
	mx = 0
	r = 0
	repeta
		c = n % 10
		k = k + 1
		s = s + c
		daca c > mx atunci mx = c
		r = r * 10 + c
		n = n / 10
	pana cand n == 0
	scrie "cifre=", k, " suma=", s, " maxima=", mx, " rasturnat=", r, "\n"
stop
