int g, h
start
int x, y
g = 1
y = g
stop
