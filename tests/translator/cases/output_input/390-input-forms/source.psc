int a, v[10]
float x
char k, s[20]
start
	citeste a, x, s
	citeste v[2], k
	scrie a, x, s, v[2], k
stop
