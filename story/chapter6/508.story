@1 black
[wait 0.5] [music off fade]
@2 black
ore: ……
@3 black
gal: ……
@4 black
ore: ……
@5 black
gal: …… [music 17 fade]
@6 black
ore: ……
@7 black
gal: ……
@8 black
[gauge gal]
[wait 0.5] [music off fade]
-> 511
