 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	x;
float	r;

void main(void)		 /* Start program */
{
	x = 7%3+2*9%4;
	r = 2.5;
	x = x+r*2%3