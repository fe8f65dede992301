 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

float	x, y;

void main(void)		 /* Start program */
{
	scanf("%f%f", &x, &y);
	y = sqrt((x)+1);
	y = sqrt(x+1);
	y = 2*sin((y));
	y = cos((x)*cos((y)));
	printf("%f", y);

}	/* End program */
