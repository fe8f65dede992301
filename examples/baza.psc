*) Schimbarea bazei: citeste un numar natural n si o baza b (intre 2 si 10), scrie n in baza b
*) (resturile impartirilor repetate la b, luate de la ultimul la primul), apoi reface numarul din
*) cifrele lui (schema lui Horner), ca proba.
*) Intrare: 2026 2
*) Iesire:
*)   2026 in baza 2 = 11111101010
*)   proba: 2026
int n, b, c[32], k, i, v
start
	citeste n, b
	scrie n, " in baza ", b, " = "
	k = 0
	repeta
		c[k] = n % b
		n = n / b
		k = k + 1
	pana cand n == 0
	v = 0
	i = k - 1
	cat timp i >= 0 executa
		scrie c[i]
		v = v * b + c[i]
		i = i - 1
	@
	scrie "\nproba: ", v, "\n"
stop
