start
stop &
stop
