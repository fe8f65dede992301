 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	x;

void main(void)		 /* Start program */
{
	x = 1;
	if ( 10>=1 ) 