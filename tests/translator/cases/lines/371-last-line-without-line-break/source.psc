int a
start
	a = 1
	scrie a