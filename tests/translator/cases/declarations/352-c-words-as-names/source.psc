float y1, y1_
int case
functie exp(float log)
	intoarce log
sfarsit
start
	y1_ = y1 + exp(2.5)
	scrie y1_
stop
