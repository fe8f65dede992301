 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


int   f ( int a)
{
	if ( a<0 ) return 'c';
	return a;
}

void main(void)		 /* Start program */
{
	printf("%i", f(1));

}	/* End program */
