start
stop

stop
