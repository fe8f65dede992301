int a
start
	a = -
stop
