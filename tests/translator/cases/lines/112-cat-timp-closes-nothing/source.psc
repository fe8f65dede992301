start
cat timp x < 5
stop
