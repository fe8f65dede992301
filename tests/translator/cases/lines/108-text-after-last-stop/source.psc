start
stop
@
x = 5

start
