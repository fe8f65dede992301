start
stop
stop '