*) Impartirea a doua numere intregi: citeste a si b, scrie catul, restul (de doua ori: calculat si cu %) si catul real. Intrare: 17 5. Iesire: 17:5=3 rest 2 (2), real 3.400000
int a, b, c, r
char k
start
	citeste a, b
	k = ':'
	c = a / b
	r = a - c * b
	scrie a, k, b, "=", c, " rest ", r, " (", a % b, "), real ", a / (b * 1.0), "\n"
stop
