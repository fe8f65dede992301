start
scrie "ăî; *) x"
stop
