@1 black
[wait 0.5] [music 5]
kano: …
@2 black
ore: …
@3 black
kano: …
@4 black
ore: …
@7 black
kano: …
@8 black
[effect SE_DOOR_OPEN] [fade]
@9 black
[effect SE_DOOR_CLOSE]
@10 black
[effect SE_DASH0] [music off fade] [fade]
@11 black
[tap]
@12 black
ore: …
[fade]
@13 black
[gauge kano]
[fade]
-> 107
