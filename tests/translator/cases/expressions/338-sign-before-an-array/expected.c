 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	v[3];

void p ( int t[])
{
	printf("%i", t[0]);
}

void main(void)		 /* Start program */
{
	v[0] = 1;
	p(;

}	/* End program */
