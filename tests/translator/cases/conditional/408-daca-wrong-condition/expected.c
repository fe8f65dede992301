 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, b, c;

void main(void)		 /* Start program */
{
	a = 1;
	b = 2;
	c = 3;
	if ( a<b ) 