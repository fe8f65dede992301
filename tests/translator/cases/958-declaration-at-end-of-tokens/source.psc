start
int b &