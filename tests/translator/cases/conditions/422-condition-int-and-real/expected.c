 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	i;
float	r;

void main(void)		 /* Start program */
{
	i = 1;
	r = 2.5;
	while ( i<2.5 && r>=i ) i = i+1;
	printf("%i%f", i, r);

}	/* End program */
