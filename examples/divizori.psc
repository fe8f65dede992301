*) Divizori: citeste n si n numere naturale nenule; pentru fiecare scrie divizorii lui, cati sunt
*) si daca este un numar perfect (egal cu suma divizorilor lui mai mici decat el).
*) Intrare: 3 28 12 1
*) Iesire:
*)   28: 1 2 4 7 14 28; divizori: 6; perfect
*)   12: 1 2 3 4 6 12; divizori: 6; nu este perfect
*)   1: 1; divizori: 1; nu este perfect
int n, k, x, d, c, s
start
	citeste n
	pentru k = 1 pana la n executa
		citeste x
		scrie x, ":"
		c = 0
		s = 0
		pentru d = 1 pana la x executa
			daca x % d == 0 atunci
				daca d < x atunci s = s + d
				scrie " ", d
				c = c + 1
			@
		@
		scrie "; divizori: ", c, "; "
		daca s == x atunci scrie "perfect\n"
		altfel scrie "nu este perfect\n"
	@
stop
