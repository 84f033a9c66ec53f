@1 black
[wait 0.5] [music 11 fade]
@2 black
…
@3 black
ore: …
@4 black
[effect SE_DOOR_CLOSE_LAUGH] [music off] [fade]
@5 black
kano: …
@6 black
… [music 17]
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
