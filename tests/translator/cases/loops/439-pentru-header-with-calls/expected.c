 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	i, s;

int   m ( int a, int b)
{
	return a+b;
}

void main(void)		 /* Start program */
{
	s = 0;
	for ( i=m(0, 1); i<=m(2, 3); i+=m(1, 1)) s = s+i;
	for ( i=m(0, 1); i<=m(2, 3); i+=m(1, 1)) s = s+i;
	printf("%i", s);

}	/* End program */
