start
char c
c = ' '
c = '''
scrie c
stop
