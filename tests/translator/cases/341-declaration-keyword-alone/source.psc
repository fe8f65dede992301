int
start
stop
