@1 black
[wait 0.5] [music 20]
@2 black
ore: ……
@3 black
ore: ……
@4 black
gal: ……
@5 black
[gauge gal]
-> 511
