@1 black
[loading]
[wait 0.5] [music off]
[tap]
[fade]
@2 black
[tap]
@3 black
[effect SE_SLIDE_DOOR] [music 3 fade] [fade]
@4 black
ore: …
@6 black
…
@7 black
？？？: …
@9 black
[call-from kano]
@10 black
……
@11 black
[phone-open]
@12 black
……
[turning-point]
? …
* … -> 207
* … -> 206
