int a
start
	citeste a + 1
stop
