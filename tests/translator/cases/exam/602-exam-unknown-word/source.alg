x←1
dacâ x>0 atunci scrie x
