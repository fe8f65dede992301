char s[20]
start
	citeste s
	scrie 1 + s, s + 2
	scrie s + 1.5
stop
