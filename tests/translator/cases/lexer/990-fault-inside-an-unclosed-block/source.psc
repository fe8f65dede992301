int a
start
daca a > 0 atunci
a = 1 | 2
