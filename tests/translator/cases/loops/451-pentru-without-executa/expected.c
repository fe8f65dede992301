 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	i, x;

void main(void)		 /* Start program */
{
	x = 0;
	for ( i=1; i<=3; i++) 