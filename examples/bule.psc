*) Metoda bulelor: citeste n si n numere intregi, le ordoneaza descrescator cu o procedura care
*) parcurge sirul si schimba intre ele doua vecine nepotrivite, pana la o trecere fara schimbari
*) (repeta ... pana cand), apoi scrie sirul ordonat si cate treceri au trebuit.
*) Intrare: 6 4 -1 7 0 7 3
*) Iesire:
*)   7 7 4 3 0 -1
*)   treceri: 4
int v[100], n, i, treceri
procedura bule(int a[], int m)
	int j, t, schimbat
	treceri = 0
	repeta
		schimbat = 0
		pentru j = 0 pana la m - 2 executa
			daca a[j] < a[j + 1] atunci
				t = a[j]
				a[j] = a[j + 1]
				a[j + 1] = t
				schimbat = 1
			@
		@
		treceri = treceri + 1
	pana cand schimbat == 0
sfarsit
start
	citeste n
	pentru i = 0 pana la n - 1 executa citeste v[i]
	bule(v, n)
	scrie v[0]
	pentru i = 1 pana la n - 1 executa scrie " ", v[i]
	scrie "\ntreceri: ", treceri, "\n"
stop
