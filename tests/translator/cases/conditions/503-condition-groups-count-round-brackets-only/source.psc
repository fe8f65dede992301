int a, v[10]
start
citeste a
daca (v[1)] > 0 atunci a = 1
stop
