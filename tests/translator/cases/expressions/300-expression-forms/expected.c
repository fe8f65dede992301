 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, b, i, v[10], w[10], m[3][4];
float	x, y;
char	k, s[20], t[2][10];

void main(void)		 /* Start program */
{
	scanf("%i%i%i%f%f%c%19s", &a, &b, &i, &x, &y, &k, s);
	b = -a*(b+3);
	x = v[i+1]/2.5;
	a = m[i][b]%7;
	a = 'x'+1;
	printf("%s%s", s+1, "abc");
	printf("%i%i%i%c", v[0], w[0], m[0][0], t[0][1]);

}	/* End program */
