start
cat	timp x
stop
