x←1
scrie x + 1
scrie x ★ 2
