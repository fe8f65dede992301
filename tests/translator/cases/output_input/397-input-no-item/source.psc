start
	citeste
stop
