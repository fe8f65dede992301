*) Cautare binara: citeste n si n numere intregi in ordine crescatoare, apoi m si m numere de
*) cautat; pentru fiecare scrie pe ce pozitie este in sir (numarand de la 1) sau ca nu exista.
*) O functie cauta injumatatind la fiecare pas intervalul in care mai poate fi numarul, pana
*) ramane o singura pozitie.
*) Intrare: 8 2 3 5 7 11 13 17 19 3 7 2 8
*) Iesire:
*)   7 pe pozitia 4
*)   2 pe pozitia 1
*)   8 nu exista
int v[100], n, m, i, x, p
functie cauta(int a[], int k, int y)
	int st, dr, mij
	st = 0
	dr = k - 1
	cat timp st < dr executa
		mij = (st + dr) / 2
		daca a[mij] < y atunci st = mij + 1
		altfel dr = mij
	@
	daca a[st] == y atunci intoarce st
	intoarce -1
sfarsit
start
	citeste n
	pentru i = 0 pana la n - 1 executa citeste v[i]
	citeste m
	pentru i = 1 pana la m executa
		citeste x
		p = cauta(v, n, x)
		daca p == -1 atunci scrie x, " nu exista\n"
		altfel scrie x, " pe pozitia ", p + 1, "\n"
	@
stop
