int a, b, c, d, x
start
	a = 1
	b = 2
	c = 3
	d = 4
	daca (a + b) * 2 > c atunci x = 1
	daca (a + b) > c atunci x = 1
	daca (a + b) > c si d < a atunci x = 1
	daca (a) - (b) != c sau (c) atunci x = 1
	daca nu (a + b) * 2 egal (c + d) atunci x = 1
	cat timp (a + b) % 2 == (c) executa a = a + 1
	scrie x
stop
