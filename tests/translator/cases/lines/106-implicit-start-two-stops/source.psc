stop
stop
