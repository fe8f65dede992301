start
	scrie "ok", "\u00e9 \x41 \\"
	scrie "a\"
stop
