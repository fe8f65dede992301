start
cat timp
stop
