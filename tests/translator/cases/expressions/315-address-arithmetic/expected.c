 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

char	s[20];

void main(void)		 /* Start program */
{
	scanf("%19s", s);
	printf("%s%s", 1+s, s+2);
	printf(