 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

char	c;

void main(void)		 /* Start program */
{
	c = 'a';
	c = '\'