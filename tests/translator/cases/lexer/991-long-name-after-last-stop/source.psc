int a
start
a = 1
stop

abcdefghijklmnop = 1
