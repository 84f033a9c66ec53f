@1 black
[wait 0.5] [music 17]
@2 black
kano: …… [music 11 fade]
@3 black
……
@4 black
ore: ……
@5 black
……
@6 black
……
@7 black
[gauge kano]
@8 black
[music off fade] [fade]
-> 407
