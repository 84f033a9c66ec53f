@1 black
[wait 0.5] [music off fade]
@2 black
ore: …… [music 17]
@3 black
gal: ……
@4 black
ore: ……
@5 black
gal: ……
@6 black
[gauge gal]
[wait 0.1] [music off fade]
-> 525
