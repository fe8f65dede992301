 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	i, b, m[3][4];

int   f ( )
{
	return 7;
}

void main(void)		 /* Start program */
{
	scanf("%i%i%i", &i, &b, &m[i][b+1]);
	m[i+1][b] = f()-m[i][b+1];
	printf("%i%i", m[i+1][b], f());

}	/* End program */
