int a, b, c, d, x
start
	a = 1
	b = 2
	c = 3
	d = 4
	daca a < b atunci x = 1
	daca a egal b atunci x = 1
	daca x diferit 0 atunci x = 1
	daca a < b si b <= d atunci x = 1
	daca a < b sau nu c > 0 atunci x = 1
	daca nu a < b atunci x = 1
	daca (a < b) si (c >= d) atunci x = 1
	daca nu (a < b) atunci x = 1
	daca x + 1 atunci x = 1
	daca a && b || !c atunci x = 1
	daca nu nu a atunci x = 1
	daca (a < b sau c > d) si ((a)) atunci x = 1
stop
