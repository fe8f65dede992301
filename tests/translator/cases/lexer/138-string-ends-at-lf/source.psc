start
	scrie "abc
	scrie "d"
stop
