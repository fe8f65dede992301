int a
start
citeste a
daca a > 0 atunci
a = 1
altfel
a = b
@
stop
