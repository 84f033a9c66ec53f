@1 black
[wait 0.5] [music 14]
@2 black
ore: ……
@3 black
……
@4 black
……
@5 black
ore: ……
@6 black
gal: …… [small]
[gauge gal]
-> 312
