 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	x, n, i;

void main(void)		 /* Start program */
{
	n = 3;
	x = 5;
	if ( (x==5) ) x = 4;
	for ( i=1; i<=(n); i+=(1)) x = x-1;
	do {
		x = x-1;
	} while (!((x<=2)) );
	do {
		x = x+1;
	} while (((x<5)) );
	printf("%i", x);

}	/* End program */
