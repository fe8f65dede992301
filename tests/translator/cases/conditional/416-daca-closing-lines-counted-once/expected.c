 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, x;

void main(void)		 /* Start program */
{
	a = 1;
	if ( a ) x = 1;
	else x = 2;
	if ( a ) {
		x = 3;
	}
	else {
		x = 4;
	}
	if ( a ) x = 5;
	else {
		x = 6;
	}
