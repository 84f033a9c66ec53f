@1 black
[loading]
[wait 0.5] [music 2 fade]
[tap]
[fade]
@3 black
[tap]
……
……
……
@4 black
[fade]
@5 black
[tap]
……
@6 black
……
@7 black
……
@8 black
[turning-point]
* … -> 304
* … -> 315
@9 black
[fade]
