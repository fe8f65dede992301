x←1
┌repetă
│ x←x+1
└■
