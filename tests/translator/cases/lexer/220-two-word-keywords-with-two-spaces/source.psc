int i
start
pentru i = 1 pana la 9 cu  pasul 2 executa scrie i
repeta
i = i - 1
pana  cand i < 3
stop
