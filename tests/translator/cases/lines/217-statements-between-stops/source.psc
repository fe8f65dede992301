int x
start
x = 1
stop
scrie x
stop
