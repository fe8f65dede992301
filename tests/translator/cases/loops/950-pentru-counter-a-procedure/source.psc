procedura p()
sfarsit
start
pentru p = 1 pana la 3 executa scrie 1
stop
