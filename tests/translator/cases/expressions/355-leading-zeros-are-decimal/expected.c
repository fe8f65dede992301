 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	i, x, v[10];

void main(void)		 /* Start program */
{
	x = 10+7+0;
	for ( i=0; i<=7; i+=2) v[i] = 10;
	printf("%i%i", x, v[0]);

}	/* End program */
