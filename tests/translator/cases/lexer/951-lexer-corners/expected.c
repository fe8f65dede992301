 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	_x;
float	y;

void main(void)		 /* Start program */
{
	_x = 1;
	y = 1.e+5*_x;
	printf("%i%f", _x, y);

}	/* End program */
