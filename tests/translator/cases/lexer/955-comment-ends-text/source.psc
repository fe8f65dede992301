start
scrie 1
stop *) the last line has no line break