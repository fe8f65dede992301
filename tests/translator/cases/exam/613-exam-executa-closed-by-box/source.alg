x←1
┌execută
│ x←x+1
└■
