int a
start
repeta &