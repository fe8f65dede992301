procedura p()
start
sfarsit
