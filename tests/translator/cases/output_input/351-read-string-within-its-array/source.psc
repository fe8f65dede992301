char nume[8], u[1]
procedura citire(char w[])
	citeste w
sfarsit
start
	citeste nume, u
	citire(nume)
	scrie nume, u
stop
