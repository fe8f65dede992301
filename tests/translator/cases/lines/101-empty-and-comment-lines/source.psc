*) a program of empty lines

start
   
*) a comment
	  *) an indented comment
stop *) the end
