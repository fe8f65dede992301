start
int a
a = 1
scrie (a*)
stop
