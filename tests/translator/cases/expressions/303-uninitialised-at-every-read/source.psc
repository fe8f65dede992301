int a, b
start
	a = b + b
	scrie b, a
stop
