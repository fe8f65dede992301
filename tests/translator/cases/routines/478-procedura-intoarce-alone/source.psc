procedura p(int a)
	daca a < 0 atunci intoarce
	scrie a
	intoarce
sfarsit
start
	p(1)
stop
