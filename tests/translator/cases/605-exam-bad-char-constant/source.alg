scrie 'ab'
