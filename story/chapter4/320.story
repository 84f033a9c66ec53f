@1 black
[wait 0.5] [music 11 fade]
@2 black
[tap]
@3 black
……
@4 black
……
@5 black
[fade]
@6 black
ore: ……
@7 black
先生: ……
@8 black
[fade]
@9 black
…… [effect SE_GIWAKU1]
@10 black
……
@11 black
[turning-point]
* … -> 305
* … -> 321
