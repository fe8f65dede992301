start
stop
stop "abc