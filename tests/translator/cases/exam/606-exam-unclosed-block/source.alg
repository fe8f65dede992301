x←1
┌dacă x>0 atunci
│ scrie x
