@1 black
[wait 0.5] [music 17]
kano: ……
@2 black
……
[gauge kano]
[music off fade] [fade]
-> 407
