 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a;

float f ( int p, float q)
{
	return p*q;
}

void p ( int n)
{
	printf("%i", n);
}

void main(void)		 /* Start program */
{
	a = 2;
	printf("%f%i", f(a, 1.5), a);
	printf(