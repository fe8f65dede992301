int a
start
pentru a = 5, (1, -1 executa a = 1
stop
