 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

int	w[3];

int   f ( int n)
{
	if ( n<2 ) return 1;
	return n*f(n-1);
}

void p ( int v[], int n)
{
	int	i;
	for ( i=0; i<=n-1; i++) printf("%i%i", v[i], f(i));
}

void main(void)		 /* Start program */
{
	w[0] = 1;
	p(w, 1);

}	/* End program */
