int x
float r
start
	x = 7 % 3 + 2 * 9 % 4
	r = 2.5
	x = x + r * 2 % 3
	scrie x
stop
