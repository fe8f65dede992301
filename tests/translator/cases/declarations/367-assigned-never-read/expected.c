 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	x, y;

void main(void)		 /* Start program */
{
	x = 5;
	y = 1;
	printf("%i", y);

}	/* End program */
