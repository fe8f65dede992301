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
	if ( a<b ) x = 1;
	if ( a==b ) x = 1;
	if ( x!=0 ) x = 1;
	if ( a<b && b<=d ) x = 1;
	if ( a<b ||  !c>0 ) x = 1;
	if (  !a<b ) x = 1;
	if ( (a<b) && (c>=d) ) x = 1;
	if (  !(a<b) ) x = 1;
	if ( x+1 ) x = 1;
	if ( a && b ||  !c ) x = 1;
	if (  ! !a ) x = 1;
	if ( (a<b || c>d) && ((a)) ) x = 1;

}	/* End program */
