int a
a = 5
@
