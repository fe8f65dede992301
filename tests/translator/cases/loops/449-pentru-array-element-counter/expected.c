 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	v[3][4], j;

void main(void)		 /* Start program */
{
	j = 1;
	for ( v[j][j+1]=0; v[j][j+1]<=3; v[j][j+1]++) printf("%i", j);

}	/* End program */
