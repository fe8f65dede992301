start
stop ' '
stop
