 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


void p ( int a)
{
	if ( a<0 ) return ;
	printf("%i", a);
	return ;
}

void main(void)		 /* Start program */
{
	p(1);

}	/* End program */
