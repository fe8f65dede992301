int i
start
	pentru i = 1 pana la 3