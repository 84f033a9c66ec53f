@1 black
[loading]
[wait 0.5] [music 3 fade]
[fade]
@2 black
…
…
@3 black
…
@4 black
kano: …
@5 black
…
@6 black
[effect SE_SLIDE_DOOR] [music off fade] [fade]
@7 black
…
@9 black
…
@10 black
[music 11 fade] [fade]
@11 black
[tap]
@12 black
…
@13 black
[turning-point]
* … -> 14
* … -> 13
[fade]
