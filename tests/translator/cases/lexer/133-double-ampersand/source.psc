start
stop &&
stop
