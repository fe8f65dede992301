int _x
float y
start
_x = 1y = 1.e+5 * _x
scrie _x, y
stop
cu