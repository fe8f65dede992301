start
stop |
stop
