start
int cat timp2
stop
