int x

x = abcdefghijklmnopq
stop
