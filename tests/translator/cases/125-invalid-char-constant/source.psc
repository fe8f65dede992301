start
stop 'ab'
stop
