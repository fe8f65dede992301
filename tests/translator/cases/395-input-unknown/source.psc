start
	citeste q
stop
