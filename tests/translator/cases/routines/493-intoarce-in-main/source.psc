int a
start
	a = 1
	intoarce a
stop
