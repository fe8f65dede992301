citește n

┌dacă n>0 atunci
│ scrie n, x
└■
