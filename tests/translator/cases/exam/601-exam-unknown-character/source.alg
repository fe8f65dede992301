x←1
y←2
scrie x # y
