x←1
└până când x>0
