int a
start
	citeste a
	a = (a) + 1
	a = () + 1
stop
