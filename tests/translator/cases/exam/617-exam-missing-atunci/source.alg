x←1
dacă x>0 scrie x
