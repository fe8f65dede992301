int x
start
	x = x + 1
stop
