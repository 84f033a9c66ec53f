@1 black
[wait 0.5] [music 9 fade]
@2 black
kano: …
@3 black
…
@4 black
ore: …
@5 black
kano: …
@7 black
[tap]
… [effect SE_GIWAKU2]
@8 black
kano: …
@9 black
ore: …
@10 black
…
[effect SE_DOOR_OPEN] [fade]
@11 black
[effect SE_DOOR_CLOSE]
@12 black
[effect SE_DASH0] [music off fade] [fade]
@13 black
kano: …
@14 black
[fade]
@15 black
[gauge kano]
@16 black
[fade]
-> 107
