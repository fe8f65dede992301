 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


float f ( int p, float q)
{
	return p*q;
}
int	a;

void main(void)		 /* Start program */
{
	a = f(a, 