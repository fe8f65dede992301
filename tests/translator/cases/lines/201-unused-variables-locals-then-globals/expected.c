 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	g, h;

void main(void)		 /* Start program */
{
	int	x, y;
	g = 1;
	y = g;

}	/* End program */
