 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	i, x;

void main(void)		 /* Start program */
{
	x = 0;
	for ( i=1; i<=2; i++) x = x+i;
	for ( i=1; i<=2; i++) {
		x = x+i;
	}
	while ( x<9 ) x = x+1;
	while ( x<9 ) {
		x = x+1;
	}
	do {
		x = x-1;
	} while (!(x<5) );
	do {
		x = x-1;
	} while ((x>3) );
