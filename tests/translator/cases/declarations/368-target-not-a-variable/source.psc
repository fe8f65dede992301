int a
start
	a + 1 = 2
stop
