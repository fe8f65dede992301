 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, b;
float	x;

void main(void)		 /* Start program */
{
	scanf("%i%i%f", &a, &b, &x);
	a = -5;
	a = a*-b;
	printf("%s%i", "abc", +a);
	x = -sqrt(x);

}	/* End program */
