 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


void p ( int n, float r)
{
	printf("%i%f", n, r);
}

void main(void)		 /* Start program */
{
