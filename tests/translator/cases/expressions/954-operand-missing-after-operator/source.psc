int a, v[3]
start
citeste a
a = v[1 + * 1]
stop
