int k
start
	k = 0
	cat timp k >= 0 executa
		k = k + 1
	@
stop
