@1 black
[wait 0.5] [music 6]
@2 black
ore: …… [music off fade]
@3 black
kano: ……
@4 black
kano: ……
@5 black
ore: ……
@6 black
kano: …… [music 11]
@7 black
kano: ……
@8 black
……
@9 black
……
@10 black
……
@11 black
[gauge kano]
@12 black
[music off fade] [fade]
-> 403
