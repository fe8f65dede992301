int i
start
	repeta