int a, b, v[10], i
float y
char k
start
	citeste a, b, y, i
	a = a + 2*b
	v[i] = y
	k = 3.5
	i = k
	scrie v[i]
stop
