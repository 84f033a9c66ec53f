@1 black
[wait 1.5] [music 1]
[fade]
@2 black
…
@4 black
…
@6 black
…
@7 black
ore: … [effect SE_SHOCK] [music off] [shake 2 0.4]
@8 black
…
@9 black
…
@10 black
…
@11 black
[wait 1] [effect SE_DOOR_OPEN] [music off fade]
@12 black
[wait 0.5] [effect SE_DOOR_CLOSE]
@13 black
[effect SE_DASH0] [fade]
-> 107
