int a
start
b = 0
a = 1
stop
c = 'xy'
