 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a;

void main(void)		 /* Start program */
{
	scanf("%i", &a);
	a = (a)+1;
	a = ()+1