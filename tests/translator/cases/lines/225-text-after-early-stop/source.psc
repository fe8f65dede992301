int x
start
	x = 1
	stop x = 2
	scrie x
stop
