int i
start
pentru i = 1 pana la 3 executa scrie i
pentru i = 1 pana  la 3 executa scrie i
pentru i = 1 pana	la 3 executa scrie i
stop
