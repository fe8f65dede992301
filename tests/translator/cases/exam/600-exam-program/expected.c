 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */


void main(void)		 /* Start program */
{
	int	n, s, p, c;
	float	m;
	scanf("%i", &n);
	if ( n==0 ) {
		printf("%s", "zero");
	}
	else {
		s = 0;
		p = 1;
		while ( n!=0 ) {
			c = n%10;
			s = s+c;
			p = p*c;
			n = (int)floor(n*1.0/10);
		}
		m = s*1.0/2;
		printf("%i%c%i%c%g", s, ' ', p, ' ', m);
	}

}	/* End program */
