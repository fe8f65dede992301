*) Aria si perimetrul unui cerc: citeste raza (un numar real) si scrie aria si perimetrul. Intrare: 2.5. Iesire: raza=2.500000 aria=19.634954 perimetrul=15.707964
float r, pi
start
	citeste r
	pi = 3.14159265
	scrie "raza=", r, " aria=", pi * r * r, " perimetrul=", 2 * pi * r, "\n"
stop
