 /*
  * Program : 'source'
  * <date>
  */

#include <stdio.h>	 /* ptr. functiile 'printf' si 'scanf' */
#include <math.h>	 /* ptr. functiile matematice */

float	y1__, y1_;
int	case_;

float exp_ ( float log_)
{
	return log_;
}

void main(void)		 /* Start program */
{
	y1_ = y1__+exp_(2.5);
	printf("%f", y1_);

}	/* End program */
