int x
start
x = 1
cat timp(x < 5) executa x = x + 1
stop
