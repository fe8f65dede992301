
stop
