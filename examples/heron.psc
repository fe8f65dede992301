*) Aria triunghiului cu formula lui Heron: citeste t, apoi t randuri de cate trei lungimi (numere
*) reale); pentru fiecare verifica daca pot fi laturile unui triunghi si scrie semiperimetrul p,
*) aria radical(p(p-a)(p-b)(p-c)) si inaltimea pe prima latura, 2 * aria / a.
*) Intrare: 2 3 4 5 1 2 10
*) Iesire:
*)   p=6.000000 aria=6.000000 inaltimea=4.000000
*)   1.000000 2.000000 10.000000 nu sunt laturile unui triunghi
int t, i
float a, b, c, p, s
start
	citeste t
	pentru i = 1 pana la t executa
		citeste a, b, c
		daca a + b > c si a + c > b si b + c > a atunci
			p = (a + b + c) / 2
			s = radical(p * (p - a) * (p - b) * (p - c))
			scrie "p=", p, " aria=", s, " inaltimea=", 2 * s / a, "\n"
		altfel
			scrie a, " ", b, " ", c, " nu sunt laturile unui triunghi\n"
		@
	@
stop
