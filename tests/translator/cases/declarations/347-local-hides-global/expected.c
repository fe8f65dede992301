 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, g;

void main(void)		 /* Start program */
{
	float	a;
	a = 1.5;
	g = a;

}	/* End program */
