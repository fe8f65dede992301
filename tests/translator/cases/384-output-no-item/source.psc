start
	scrie
stop
