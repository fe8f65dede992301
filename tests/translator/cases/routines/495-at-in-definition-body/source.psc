procedura p(int a)
	@
sfarsit
start
stop
