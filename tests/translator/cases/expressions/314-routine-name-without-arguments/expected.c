 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


int   g ( int p)
{
	return p+1;
}
int	a;

void main(void)		 /* Start program */
{
	a = g(