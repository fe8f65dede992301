 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a;
float	x;
char	k, s[20];

void main(void)		 /* Start program */
{
	scanf("%i%f%c%19s", &a, &x, &k, s);
	printf("%s%i", "s=", a);
	printf("%f%c%i%s", x, k, a+1, s);

}	/* End program */
