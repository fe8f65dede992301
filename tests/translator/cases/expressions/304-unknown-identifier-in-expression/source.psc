int a
start
	a = 2 * q + 1
stop
