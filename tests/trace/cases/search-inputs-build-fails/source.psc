int n
start
	citeste n
	n = 
	scrie n
stop
