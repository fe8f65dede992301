 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, b, c;

void main(void)		 /* Start program */
{
	a = 5;
	b = 3;
	c = a- -b+ +a*-b;
	printf("%i", c);

}	/* End program */
