start
sfarsit
stop
