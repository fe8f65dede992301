citește n (număr natural)
┌dacă n=0 atunci
│ scrie "zero"
│altfel
│ s←0; p←1
│┌cât timp n≠0 execută
││ c←n%10; s←s+c
││ p←p*c
││ n←[n/10]
│└■
│ m←s/2
│ scrie s, ' ', p, ' ', m
└■
