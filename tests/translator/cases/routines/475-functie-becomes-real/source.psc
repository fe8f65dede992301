functie h(int a)
	int k
	k = a * 2
	intoarce k / 2.0
sfarsit
start
	scrie h(3)
stop
