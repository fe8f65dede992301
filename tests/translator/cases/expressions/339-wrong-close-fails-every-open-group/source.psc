int a, v[10]
start
citeste a
scrie (a, (v[1)), a
stop
