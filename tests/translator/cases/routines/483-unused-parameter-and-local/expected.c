 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


void p ( int a, int b)
{
	int	c, d;
	c = a;
	printf("%i", c);
}

void main(void)		 /* Start program */
{
	p(1, 2);

}	/* End program */
