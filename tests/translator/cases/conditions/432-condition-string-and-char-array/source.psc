char s[10]
start
	citeste s
	daca s egal "abc" atunci scrie s
stop
