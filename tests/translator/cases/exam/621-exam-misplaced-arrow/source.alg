x←1
dacă x←5 atunci scrie x
