int x, y
start
	x = 5
	y = 1
	scrie y
stop
