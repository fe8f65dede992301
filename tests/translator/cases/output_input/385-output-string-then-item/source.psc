int b
start
	b = 1
	scrie "a" b
stop
