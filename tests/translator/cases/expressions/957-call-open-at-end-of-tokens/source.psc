functie f(int x)
intoarce x
sfarsit
int a
start
citeste a
a = f(1 &