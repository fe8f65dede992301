int a, b, x, y
start
	a = 1
	b = 0
	daca a atunci daca b atunci x = 1
	altfel y = 2
	scrie a
stop
