int a b
start
stop
