 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, v[10];
float	x;
char	k, s[20];

void main(void)		 /* Start program */
{
	scanf("%i%f%19s", &a, &x, s);
	scanf("%i%c", &v[2], &k);
	printf("%i%f%s%i%c", a, x, s, v[2], k);

}	/* End program */
