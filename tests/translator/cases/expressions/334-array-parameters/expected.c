 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	v[10], m[3][4];

void q ( int w[], int n)
{
	printf("%i", w[n]);
}

void main(void)		 /* Start program */
{
	scanf("%i%i", &v[0], &m[1][0]);
	q(v, 0);
	q(;

}	/* End program */
