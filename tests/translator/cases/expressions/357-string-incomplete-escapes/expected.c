 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


void p ( char t[])
{
	printf("%s", t);
}

void main(void)		 /* Start program */
{
	p(;

}	/* End program */
