*) Ecuatia de gradul al doilea: citeste a, b, c (a nenul), scrie radacinile reale sau un mesaj. Intrare: 1 -3 2. Iesire: x1=2.000000 x2=1.000000
float a, b, c, d
start
	citeste a, b, c
	d = b * b - 4 * a * c
	daca d < 0 atunci
		scrie "nu are radacini reale\n"
	altfel
		daca d egal 0 atunci
			scrie "x=", -b / (2 * a), "\n"
		altfel
			scrie "x1=", (-b + radical(d)) / (2 * a), " x2=", (-b - radical(d)) / (2 * a), "\n"
		@
	@
stop
