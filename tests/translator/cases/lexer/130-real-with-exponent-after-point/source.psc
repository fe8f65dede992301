start
stop 2.E-3
stop
