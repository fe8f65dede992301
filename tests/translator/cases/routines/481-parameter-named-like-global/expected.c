 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a;

int   f ( int a)
{
	return a+1;
}

void main(void)		 /* Start program */
{
	a = f(2);
	printf("%i", a);

}	/* End program */
