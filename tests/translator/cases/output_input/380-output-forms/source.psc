int a
float x
char k, s[20]
start
	citeste a, x, k, s
	scrie "s=", a
	scrie x, k, a + 1, s
stop
