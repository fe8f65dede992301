 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	a, b;

int   g ( int n)
{
	return n*2;
}

int   f ( int p, int q)
{
	return p-q;
}

void main(void)		 /* Start program */
{
	scanf("%i%i", &a, &b);
	a = f(g(a), (b+1)*2)+g(f(a, b));
	printf("%i", a);

}	/* End program */
