int v[3][4], j
start
	j = 1
	pentru v[j][j + 1] = 0 pana la 3 executa scrie j
stop
