int a
start
a = 1
daca a > 0 atunci stop
scrie a
stop
stop
