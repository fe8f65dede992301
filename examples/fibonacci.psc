*) Fibonacci: citeste n (cel mult 45), scrie primii n termeni ai sirului lui Fibonacci, apoi termenii de rang par (pentru cu pasul 2). Intrare: 10. Iesire: 1 1 2 3 5 8 13 21 34 55 si 1 3 8 21 55 pe doua randuri
int f[50], n, i
start
	citeste n
	f[1] = 1
	f[2] = 1
	pentru i = 3 pana la n executa f[i] = f[i - 1] + f[i - 2]
	pentru i = 1, n executa scrie f[i], " "
	scrie "\n"
	pentru i = 2 pana la n cu pasul 2 executa scrie f[i], " "
	scrie "\n"
stop
