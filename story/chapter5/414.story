@1 black
[wait 0.5] [music 18]
@2 black
ore: ……
@4 black
[wait 0.5]
@5 black
kano: ……
@6 black
[tap]
[fade]
@7 black
[tap]
[fade]
@8 black
[tap]
ore: ……
……
@9 black
……
@10 black
ore: ……
@11 black
……
@12 black
……
[turning-point]
* … -> 426
* … -> 415
