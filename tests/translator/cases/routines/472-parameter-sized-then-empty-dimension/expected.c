 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


void p ( int m[3][])
{
	printf("%i", m[0][1]);
}

void main(void)		 /* Start program */
{

}	/* End program */
