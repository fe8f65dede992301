 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a;

void main(void)		 /* Start program */
{
	for ( a=5; a<=; a