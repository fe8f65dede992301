char c
start
	c = 'a'
	c = '\'
	scrie c
stop
