 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, v[10];

void main(void)		 /* Start program */
{
	scanf("%i", &a);
	if ( >0 ) 