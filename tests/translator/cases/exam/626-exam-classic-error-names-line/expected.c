 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


void main(void)		 /* Start program */
{
	int	a, b, aux;
	a = 1;
	b = 2;
	aux = a;
	a = b;
	b = aux;
	printf(