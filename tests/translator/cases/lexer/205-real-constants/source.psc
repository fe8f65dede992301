start
float x
x = 5.
x = 1.e5
x = 2.E-3 + x
stop
