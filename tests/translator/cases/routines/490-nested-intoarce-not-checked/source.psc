functie f(int a)
	daca a < 0 atunci intoarce 'c'
	intoarce a
sfarsit
start
	scrie f(1)
stop
