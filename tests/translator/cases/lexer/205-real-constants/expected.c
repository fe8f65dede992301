 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


void main(void)		 /* Start program */
{
	float	x;
	x = 5.;
	x = 1.e5;
	x = 2.E-3+x;

}	/* End program */
