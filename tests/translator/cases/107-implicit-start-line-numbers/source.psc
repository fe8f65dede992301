
@
stop
