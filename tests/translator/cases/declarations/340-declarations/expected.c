 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, v[10], m[3][4];
float	r[2][3];
char	c;

void main(void)		 /* Start program */
{
	float	x;
	char	s[5], k;
	x = 1;

}	/* End program */
