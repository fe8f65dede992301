start
	citeste 5
stop
