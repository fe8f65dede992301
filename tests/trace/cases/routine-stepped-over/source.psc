int x, y
functie dublu(int a)
	int d
	d = a * 2
	intoarce d
sfarsit
start
	x = 5
	y = dublu(x)
	scrie y, "\n"
stop
