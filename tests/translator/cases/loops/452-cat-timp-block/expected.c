 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, b;

void main(void)		 /* Start program */
{
	a = 1;
	b = 5;
	while ( a<b ) {
		a = a+1;
		printf("%i", a);
	}

}	/* End program */
