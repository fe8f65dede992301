int a, daca
start
stop
