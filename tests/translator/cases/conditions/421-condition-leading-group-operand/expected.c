 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, b, c, d, x;

void main(void)		 /* Start program */
{
	a = 1;
	b = 2;
	c = 3;
	d = 4;
	if ( (a+b)*2>c ) x = 1;
	if ( (a+b)>c ) x = 1;
	if ( (a+b)>c && d<a ) x = 1;
	if ( (a)-(b)!=c || (c) ) x = 1;
	if (  !(a+b)*2==(c+d) ) x = 1;
	while ( (a+b)%2==(c) ) a = a+1;
	printf("%i", x);

}	/* End program */
