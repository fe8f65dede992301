start
stop .5
stop
