int a, v[10], m[3][4]
float r[2][3]
char c
start
	float x
	char s[5], k
	x = 1
stop
