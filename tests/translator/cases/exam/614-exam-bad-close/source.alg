x←1
┌dacă x>0 atunci
│ x←2
└ scrie x
