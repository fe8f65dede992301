 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, b, x;

void main(void)		 /* Start program */
{
	a = 2;
	b = 1;
	if ( a>b ) x = 1;
	printf("%i", x);

}	/* End program */
