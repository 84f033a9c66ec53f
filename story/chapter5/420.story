@1 black
[wait 0.5] [music 6]
@2 black
ore: ……
@3 black
ore: ……
@4 black
kano: …… [music off]
@5 black
ore: …… [music 6 fade]
@6 black
kano: ……
@7 black
ore: ……
@8 black
……
@9 black
……
@10 black
[gauge kano]
@11 black
[music off fade] [fade]
-> 403
