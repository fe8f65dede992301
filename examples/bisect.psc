*) An bisect: citeste n si n ani, scrie pentru fiecare daca este bisect sau obisnuit (conditii cu si, sau, paranteze). Intrare: 4 si 2000 1900 2024 2023. Iesire: 2000 bisect, 1900 obisnuit, 2024 bisect, 2023 obisnuit pe randuri
int n, i, an
start
	citeste n
	pentru i = 1 pana la n executa
		citeste an
		daca (an % 4 == 0 si an % 100 != 0) sau an % 400 == 0 atunci
			scrie an, " bisect\n"
		altfel
			scrie an, " obisnuit\n"
		@
	@
stop
