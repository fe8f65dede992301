 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	g;

void p ( int a)
{
	printf("%i", a);
}

void main(void)		 /* Start program */
{
	int	x;

}	/* End program */
