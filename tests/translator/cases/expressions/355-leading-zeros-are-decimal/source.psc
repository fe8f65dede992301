int i, x, v[010]
start
	x = 010 + 007 + 000
	pentru i = 0, 07, 02 executa v[i] = 010
	scrie x, v[00]
stop
