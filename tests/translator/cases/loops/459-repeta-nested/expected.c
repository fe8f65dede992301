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
		y = 0;
		do {
			y = y+1;
		} while (!(y>2) );
		x = x+y;
	} while ((x<10) );
	printf("%i", x);

}	/* End program */
