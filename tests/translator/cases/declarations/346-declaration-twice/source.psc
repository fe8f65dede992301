int a
float b, a
start
stop
