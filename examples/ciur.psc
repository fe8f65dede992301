*) Ciurul lui Eratostene: citeste n (cel mult 1000), taie din tabel multiplii fiecarui numar
*) prim pana la radacina lui n, apoi scrie pe un rand numerele ramase (cele prime, fiecare urmat
*) de un spatiu) si pe randul urmator cate sunt.
*) Intrare: 50
*) Iesire:
*)   2 3 5 7 11 13 17 19 23 29 31 37 41 43 47
*)   15 numere prime
int taiat[1001], n, i, j, k
start
	citeste n
	pentru i = 2 pana la n executa taiat[i] = 0
	i = 2
	cat timp i * i <= n executa
		daca taiat[i] == 0 atunci
			pentru j = i * i pana la n cu pasul i executa taiat[j] = 1
		@
		i = i + 1
	@
	k = 0
	pentru i = 2 pana la n executa
		daca taiat[i] == 0 atunci
			scrie i, " "
			k = k + 1
		@
	@
	scrie "\n", k, " numere prime\n"
stop
