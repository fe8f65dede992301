*) Cuvinte (tablouri de caractere): citeste n si n cuvinte; pentru fiecare scrie lungimea lui
*) (data de o functie care numara caracterele pana la cel nul), cate vocale are (o functie spune
*) daca un caracter este vocala), cuvantul scris de la coada la cap si daca este palindrom (se
*) citeste la fel de la ambele capete).
*) Intrare: 2 rotor carte
*) Iesire:
*)   rotor: lungimea=5 vocale=2 invers=rotor palindrom
*)   carte: lungimea=5 vocale=2 invers=etrac nu este palindrom
char s[80]
int n, k, i, v, p, w
functie lungime(char t[])
	int j
	j = 0
	cat timp t[j] != 0 executa j = j + 1
	intoarce j
sfarsit
functie vocala(char x)
	daca x == 'a' sau x == 'e' sau x == 'i' sau x == 'o' sau x == 'u' atunci intoarce 1
	intoarce 0
sfarsit
start
	citeste w
	pentru k = 1 pana la w executa
		citeste s
		n = lungime(s)
		v = 0
		p = 1
		pentru i = 0 pana la n - 1 executa
			daca s[i] != s[n - 1 - i] atunci p = 0
			v = v + vocala(s[i])
		@
		scrie s, ": lungimea=", n, " vocale=", v, " invers="
		i = n - 1
		cat timp i >= 0 executa
			scrie s[i]
			i = i - 1
		@
		daca p == 1 atunci scrie " palindrom\n"
		altfel scrie " nu este palindrom\n"
	@
stop
