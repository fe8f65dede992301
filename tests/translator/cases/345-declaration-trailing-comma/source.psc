int a,
start
stop
