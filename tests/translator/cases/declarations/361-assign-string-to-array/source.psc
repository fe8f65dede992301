char s[10]
start
	s = "abc"
stop
