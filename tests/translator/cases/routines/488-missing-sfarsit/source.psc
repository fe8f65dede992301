functie f(int start)
	intoarce 1
