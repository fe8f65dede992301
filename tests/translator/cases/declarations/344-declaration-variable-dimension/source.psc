int n, v[n]
start
stop
