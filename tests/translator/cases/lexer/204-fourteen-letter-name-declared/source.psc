start
int abcdefghijklmn
abcdefghijklmn = 1
stop
