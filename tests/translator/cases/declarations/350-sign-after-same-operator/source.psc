int a, b, c
start
	a = 5
	b = 3
	c = a - -b + +a * -b
	scrie c
stop
