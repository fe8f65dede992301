int g
procedura p()
sfarsit
stop
