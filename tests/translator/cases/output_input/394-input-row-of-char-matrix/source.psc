char m[2][10]
start
	citeste m[1]
stop
