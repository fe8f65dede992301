 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, b, x;

void main(void)		 /* Start program */
{
	a = 1;
	b = 2;
	if ( a ) {
		if ( b ) {
			x = 1;
		}
		else {
			x = 2;
		}
		for ( a=1; a<=2; a++) {
			printf("%i", x);
		}
	}
	else {
		x = 3;
	}
	printf("%i", x);

}	/* End program */
