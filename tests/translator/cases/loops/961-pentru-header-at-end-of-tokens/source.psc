int a
start
pentru a = 1 pana la 2 &