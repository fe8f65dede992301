start
stop abcdefghijklmno
stop
