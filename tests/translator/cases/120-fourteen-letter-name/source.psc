start
stop abcdefghijklmn
stop
