 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	i;

void main(void)		 /* Start program */
{
	for ( i=1; i<=9; i+=2) printf("%i", i);
	do {
		i = i-1;
	} while (!(i<3) );

}	/* End program */
