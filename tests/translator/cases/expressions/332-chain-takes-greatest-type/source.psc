int a, b
float x
char k
start
	citeste a, b, k
	x = a - b + 2.5 * k
	scrie x, k + 1, k
stop
