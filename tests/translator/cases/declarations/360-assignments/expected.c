 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, b, v[10], i;
float	y;
char	k;

void main(void)		 /* Start program */
{
	scanf("%i%i%f%i", &a, &b, &y, &i);
	a = a+2*b;
	v[i] = y;
	k = 3.5;
	i = k;
	printf("%i", v[i]);

}	/* End program */
