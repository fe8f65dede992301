citește n (număr natural)
prim←1
┌dacă n<2 atunci
│ prim←0
└■
d←2
┌cât timp d*d≤n și prim=1 execută
│┌dacă n%d=0 atunci
││ prim←0
│└■
│ d←d+1
└■
┌dacă prim=1 atunci
│ scrie "DA"
│altfel
│ scrie "NU"
└■
