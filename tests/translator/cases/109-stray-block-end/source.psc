start

@
stop
