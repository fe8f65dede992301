start
stop

@
stop
