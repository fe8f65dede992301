start
	q = 1
stop
