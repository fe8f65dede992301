 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	i, n;

void main(void)		 /* Start program */
{
	n = 9;
	for ( i=1; i<=n; i+=2) printf("%i", i);
	for ( i=1; i<=n; i+=3) printf("%i", i);
	for ( i=1; i<=n; i+=4) printf("%i", i);

}	/* End program */
