citește n (număr natural nenul)
s←0
┌pentru i←1,n execută
│ citește x (număr real)
│ s←s+x
└■
scrie "media=", s/n
