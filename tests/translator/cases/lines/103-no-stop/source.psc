start

