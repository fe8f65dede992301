/*
 * A main program of the shape the translator writes: integer variables
 * declared at its start, assignments, and one formatted output call.
 * It returns 0 so that the shell sees the run succeed.
 */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */

int main(void)		 /* Start program */
{
	short	a, b, s;	/* 16-bit, as on the machines the language was made for */
	a = 5000;
	b = -5000;
	s = a + b;
	printf("%s%i", "s=", s);
	return 0;
}	/* End program */
