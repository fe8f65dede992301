char s[0]
start
stop
