start
start
stop
