start
cat timp