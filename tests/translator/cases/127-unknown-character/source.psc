start
stop ;
stop
