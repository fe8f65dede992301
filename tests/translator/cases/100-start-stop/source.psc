start
stop
