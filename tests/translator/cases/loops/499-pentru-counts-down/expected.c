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
	for ( i=5; i>=n; i+=-2) printf("%i", i);
	for ( i=5; i>=n; i+=(-1)) printf("%i", i);
	for ( i=5; i>=n; i+=-0.5) printf("%i", i);
	for ( i=1; i<=5; i+=2) printf("%i", i);
	for ( i=1; i<=5; i+=-0) printf("%i", i);
	for ( i=5; i<=1; i+=n-2) printf("%i", i);
	for ( i=5; i<=1; i+=-n) printf("%i", i);
	for ( i=5; i<=1; i++) printf("%i", i);

}	/* End program */
