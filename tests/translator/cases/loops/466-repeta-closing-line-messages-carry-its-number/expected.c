 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	x, y;

void main(void)		 /* Start program */
{
	x = 0;
	do {
		x = x+1;
	} while (!(x>y) );
	printf("%i", x);

}	/* End program */
