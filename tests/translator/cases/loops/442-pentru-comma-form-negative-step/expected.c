 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	i, n;

void main(void)		 /* Start program */
{
	n = 1;
	for ( i=10; i>=n; i+=-1) printf("%i", i);

}	/* End program */
