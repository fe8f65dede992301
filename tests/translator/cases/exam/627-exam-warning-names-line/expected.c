 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


void main(void)		 /* Start program */
{
	int	n, x;
	scanf("%i", &n);
	if ( n>0 ) {
		printf("%i%i", n, x);
	}

}	/* End program */
