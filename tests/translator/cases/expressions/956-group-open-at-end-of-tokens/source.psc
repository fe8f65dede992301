int a
start
citeste a
a = (a &