@1 black
[wait 0.5] [music off]
@2 black
ore: … [music 17]
@3 black
…
@4 black
[effect SE_DOOR_CLOSE_LAUGH] [fade]
@6 black
kano: …
@7 black
ore: …
@8 black
…
@9 black
[music 3 fade] [fade]
@10 black
[tap]
@11 black
ore: ……
@12 black
？？？: ……
@13 black
ore: ……
@14 black
……
@15 black
[fade]
-> 219
