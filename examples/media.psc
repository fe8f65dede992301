*) Media aritmetica: citeste n si n numere intregi, scrie media lor, calculata de o functie care devine reala prin valoarea intoarsa. Intrare: 4 si 1 2 3 5. Iesire: media=2.750000
int v[50], n, i
functie media(int a[], int m)
	int k, s
	s = 0
	pentru k = 0 pana la m - 1 executa s = s + a[k]
	intoarce s / (m * 1.0)
sfarsit
start
	citeste n
	pentru i = 0, n - 1 executa citeste v[i]
	scrie "media=", media(v, n), "\n"
stop
