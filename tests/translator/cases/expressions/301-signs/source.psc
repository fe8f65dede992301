int a, b
float x
start
	citeste a, b, x
	a = - 5
	a = a * -b
	scrie -"abc", +a
	x = -radical x
stop
