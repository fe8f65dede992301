start
stop "a; ă *) b"
stop
