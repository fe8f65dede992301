start
stop (*) x
stop
