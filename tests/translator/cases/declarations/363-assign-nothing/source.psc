int x
start
	x =
stop
