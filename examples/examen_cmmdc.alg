citește a, b (numere naturale nenule)
┌cât timp b≠0 execută
│ r←a%b
│ a←b
│ b←r
└■
scrie a
