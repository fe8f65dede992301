float x
functie f()
	intoarce 2.5
sfarsit
procedura p()
	scrie "p"
sfarsit
start
	x = f() * 2
	p()
	scrie x
	x = f
stop
