start
stop "abc
stop
