int i
float r
start
	i = 1
	r = 2.5
	cat timp i < 2.5 si r >= i executa i = i + 1
	scrie i, r
stop
