int pana, lat
start
int pana lat
stop
