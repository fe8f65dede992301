 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	x, i, v[10];

void main(void)		 /* Start program */
{
	scanf("%i", &x);
	scanf("%i", &v[i]);

}	/* End program */
