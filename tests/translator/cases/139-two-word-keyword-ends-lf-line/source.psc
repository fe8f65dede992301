start
	cat timp
stop
