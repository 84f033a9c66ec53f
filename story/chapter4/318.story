@1 black
[loading]
[wait 0.5] [music 11]
[tap]
@2 black
[music off fade] [fade]
@3 black
…… [effect SE_DOOR_OPEN]
@4 black
ore: ……
@5 black
先生: ……
@6 black
ore: ……
@7 black
……
@8 black
先生: ……
@9 black
ore: ……
@10 black
先生: ……
@11 black
[wait 1.5] [effect SE_WALK_M]
[effect SE_DOOR_CLOSE]
@12 black
ore: ……
@13 black
[turning-point]
? …
* … -> 319
* … -> 320
