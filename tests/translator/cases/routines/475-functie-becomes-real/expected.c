 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


float h ( int a)
{
	int	k;
	k = a*2;
	return k/2.0;
}

void main(void)		 /* Start program */
{
	printf("%f", h(3));

}	/* End program */
