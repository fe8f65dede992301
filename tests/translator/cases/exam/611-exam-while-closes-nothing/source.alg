x←1
┌dacă x>0 atunci
│ x←2
└cât timp x>0
