int n
start
	citeste n
	scrie n % 3
stop
