int x
start x = 1
stop
