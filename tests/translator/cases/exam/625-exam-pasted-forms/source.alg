citește a, b (numere naturale)
scrie ‘a‘, ’=’, a, “ ”, ”b=”, b, ‘ ’
┌pentru i←a,b,–1 execută
│ scrie i×2, ' ', i·3 − 1, ' '
└■
scrie a÷b, ' ', a:b
