start
int x
x = 12abc
stop
