x←1
(număr natural)
