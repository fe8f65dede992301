 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


void main(void)		 /* Start program */
{
	int	a, b, i;
	scanf("%i%i", &a, &b);
	printf("%c%c%i%s%s%i%c", 'a', '=', a, " ", "b=", b, ' ');
	for ( i=a; i>=b; i+=-1) {
		printf("%i%c%i%c", i*2, ' ', i*3-1, ' ');
	}
	printf("%g%c%g", a*1.0/b, ' ', a*1.0/b);

}	/* End program */
