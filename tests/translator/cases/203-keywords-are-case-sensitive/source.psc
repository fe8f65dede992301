start
STOP
stop
