start
stop ă
stop
