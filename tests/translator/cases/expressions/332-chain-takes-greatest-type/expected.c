 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, b;
float	x;
char	k;

void main(void)		 /* Start program */
{
	scanf("%i%i%c", &a, &b, &k);
	x = a-b+2.5*k;
	printf("%f%i%c", x, k+1, k);

}	/* End program */
