*) Functiile radical, sinus si cosinus: citeste x si scrie radicalul, sinusul, cosinusul si sin^2+cos^2. Intrare: 16. Iesire: radical=4.000000 sinus=-0.287903 cosinus=-0.957659 suma patratelor=1.000000
float x, s, c
start
	citeste x
	s = sinus x
	c = cosinus(x)
	scrie "radical=", radical(x), " sinus=", s, " cosinus=", c
	scrie " suma patratelor=", s * s + c * c, "\n"
stop
