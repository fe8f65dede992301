 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

char	s[10];

void main(void)		 /* Start program */
{
	scanf("%9s", s);
	if ( s=="abc" ) printf("%s", s);

}	/* End program */
