citește n (număr natural)
k←0
┌execută
│ c←n%10; n←[n/10]
│┌dacă c%2=1 atunci
││ k←k+1
│└■
└cât timp n>0
scrie k
