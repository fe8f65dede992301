x←1
altfel x←2
