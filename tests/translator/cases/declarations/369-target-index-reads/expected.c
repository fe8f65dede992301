 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	v[10], i;

void main(void)		 /* Start program */
{
	v[i] = 1;

}	/* End program */
