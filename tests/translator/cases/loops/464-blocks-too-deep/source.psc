int i
start
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
pentru i = 1 pana la 2 executa
i = 1
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
@
stop
