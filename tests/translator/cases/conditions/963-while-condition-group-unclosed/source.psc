int a
start
citeste a
cat timp (a > 0 executa a = 1
stop
