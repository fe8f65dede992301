start
5
stop
