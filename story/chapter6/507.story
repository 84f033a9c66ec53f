@1 black
[wait 0.5] [music off fade]
@2 black
ore: ……
@3 black
gal: ……
@4 black
ore: …… [music 17 fade]
@5 black
gal: ……
@6 black
ore: ……
@7 black
gal: ……
@15 black
[gauge gal]
@8 black
[wait 0.5] [music off fade]
