 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, b, x, y;

void main(void)		 /* Start program */
{
	a = 1;
	b = 0;
	if ( a ) if ( b ) x = 1;
else y = 2;
	printf("%i", a);

}	/* End program */
