 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


void p ( int a, float b[10])
{
	printf("%i%f", a, b[0]);
}

void main(void)		 /* Start program */
{

}	/* End program */
