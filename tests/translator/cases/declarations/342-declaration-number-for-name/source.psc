int 5
start
stop
