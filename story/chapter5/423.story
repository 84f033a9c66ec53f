@1 black
[wait 0.5] [music 17]
@2 black
ore: ……
@3 black
kano: ……
@4 black
……
@5 black
ore: ……
@6 black
……
@7 black
[gauge kano]
@8 black
[music off fade] [fade]
-> 407
