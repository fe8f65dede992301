procedura p(int m[][3])
	scrie m[0][1]
sfarsit
start
stop
