*) Turnurile din Hanoi: citeste n, numarul discurilor, si scrie mutarile care duc toate discurile
*) de pe tija 1 pe tija 3 ajutandu-se de tija 2, fara sa puna un disc mare peste unul mic. O
*) procedura care se apeleaza pe ea insasi muta n - 1 discuri deoparte, discul n, apoi cele n - 1
*) discuri peste el. La sfarsit scrie numarul mutarilor, 2 la puterea n minus 1.
*) Intrare: 3
*) Iesire:
*)   discul 1: 1 -> 3
*)   discul 2: 1 -> 2
*)   discul 1: 3 -> 2
*)   discul 3: 1 -> 3
*)   discul 1: 2 -> 1
*)   discul 2: 2 -> 3
*)   discul 1: 1 -> 3
*)   7 mutari
int n, k
procedura hanoi(int m, int a, int b, int c)
	daca m > 0 atunci
		hanoi(m - 1, a, c, b)
		scrie "discul ", m, ": ", a, " -> ", c, "\n"
		k = k + 1
		hanoi(m - 1, b, a, c)
	@
sfarsit
start
	citeste n
	k = 0
	hanoi(n, 1, 2, 3)
	scrie k, " mutari\n"
stop
