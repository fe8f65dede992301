 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	i;

void main(void)		 /* Start program */
{
	for ( i=1; i<=3; i++) {
		printf("%i", i);
	}
