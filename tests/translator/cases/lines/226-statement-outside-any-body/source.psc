int x
scrie x
start
stop
