 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

float	x;

float f ( )
{
	return 2.5;
}

void p ( )
{
	printf("%s", "p");
}

void main(void)		 /* Start program */
{
	x = f()*2;
	p();
	printf("%f", x);
	x = f(