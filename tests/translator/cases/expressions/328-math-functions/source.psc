float x, y
start
	citeste x, y
	y = radical(x) + 1
	y = radical x + 1
	y = 2 * sinus(y)
	y = cosinus(x) * cosinus(y)
	scrie y
stop
