 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


void p ( int x)
{
	printf("%i", x);
}

int   f ( int x)
{
	return x;
}
int	a, v[10];
float	y;

void main(void)		 /* Start program */
{
	scanf("%i%f%i", &a, &y, &v[0]);
