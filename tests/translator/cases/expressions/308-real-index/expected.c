 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, v[10];

void main(void)		 /* Start program */
{
	v[1] = 3;
	a = v[(int)(2.5)]+v[1];

}	/* End program */
