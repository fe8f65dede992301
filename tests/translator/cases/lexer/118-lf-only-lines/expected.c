 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	x;

void main(void)		 /* Start program */
{
	x = 2;
	while ( x<5 ) x = x+1;
	printf("%s%i%s", "x=", x, "\n");

}	/* End program */
