int v[10], m[3][4]
procedura q(int w[], int n)
	scrie w[n]
sfarsit
start
	citeste v[0], m[1][0]
	q(v, 0)
	q(m[1], 0)
stop
