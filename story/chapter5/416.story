@1 black
[loading]
[wait 0.5] [music off]
@2 black
[tap]
[music 17 fade] [fade]
@3 black
……
@4 black
kano: ……
@5 black
……
@6 black
ore: ……
@7 black
……
@8 black
……
@9 black
[wait 5] [music 19]
[wait 4] [effect SE_TRAIN2]
[wait 3] [music off fade]
@10 black
[wait 4] [effect SE_SUZU]
[tap]
@11 black
[wait 3]
……
@12 black
[fade]
@15 black
…… [music 11]
@16 black
kano: ……
@17 black
……
@18 black
kano: ……
@19 black
……
@20 black
……
@21 black
kano: ……
@22 black
[wait 0.5]
[music off fade] [turning-point]
* … -> 427
* … -> 428
