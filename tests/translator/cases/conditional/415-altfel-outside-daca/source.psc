int a
start
	a = 1
	altfel a = 2
stop
