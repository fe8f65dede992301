procedura p(int a, float a)
sfarsit
start
stop
