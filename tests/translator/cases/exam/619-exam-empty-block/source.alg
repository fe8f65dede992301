x←3
cât timp x>0 execută
x←x-1
