start
int x
x = 5 *) set x
scrie x
stop
