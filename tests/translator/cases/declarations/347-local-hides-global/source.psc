int a, g
start
	float a
	a = 1.5
	g = a
stop
