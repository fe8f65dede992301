start
float x
x = 1.5e3
stop
