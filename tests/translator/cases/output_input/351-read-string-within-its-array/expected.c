 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

char	nume[8], u[1];

void citire ( char w[])
{
	scanf("%s", w);
}

void main(void)		 /* Start program */
{
	scanf("%7s%s", nume, u);
	citire(nume);
	printf("%s%s", nume, u);

}	/* End program */
