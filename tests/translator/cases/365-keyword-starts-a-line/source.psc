start
	altfel
stop
