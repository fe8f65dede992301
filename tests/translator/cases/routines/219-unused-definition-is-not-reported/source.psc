int g
procedura p(int a)
scrie a
sfarsit
start
int x
stop
