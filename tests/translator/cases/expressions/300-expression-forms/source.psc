int a, b, i, v[10], w[10], m[3][4]
float x, y
char k, s[20], t[2][10]
start
	citeste a, b, i, x, y, k, s
	b = -a * (b + 3)
	x = v[i + 1] / 2.5
	a = m[i][b] % 7
	a = 'x' + 1
	scrie s + 1, "abc"
	scrie v[0], w[0], m[0][0], t[0][1]
stop
