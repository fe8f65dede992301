start
	scrie "100% sigur\n"
stop
