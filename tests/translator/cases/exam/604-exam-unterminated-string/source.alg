scrie "abc
