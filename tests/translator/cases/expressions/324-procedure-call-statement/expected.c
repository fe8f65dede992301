 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a;

void p ( int n, float r)
{
	printf("%i%f", n, r);
}

void main(void)		 /* Start program */
{
	a = 1;
	p(a, 2.5);
	p(a+1, a);
	printf(