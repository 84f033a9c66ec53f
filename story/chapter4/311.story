@1 black
[wait 0.5] [music 14]
@2 black
ore: ……
@4 black
gal: ……
@5 black
ore: ……
[gauge gal]
-> 312
