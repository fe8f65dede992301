char s[20]
start
	citeste s
	scrie s + q
stop
