start

stop