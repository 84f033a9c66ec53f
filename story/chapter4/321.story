@1 black
[wait 0.5] [music 10]
@2 black
……
@3 black
[effect SE_DOOR_OPEN_LAUGH]
@4 black
[effect SE_DASH1] [fade]
@5 black
[wait 2]
@6 black
[effect SE_DASH1] [fade]
@7 black
[wait 2]
@8 black
[effect SE_DASH1] [fade]
@9 black
[wait 2]
@10 black
[effect SE_DASH1] [fade]
@11 black
[wait 4] [music off fade]
[effect SE_DASH0] [fade]
@12 black
……
@13 black
……
@14 black
……
@16 black
……
@17 black
[fade]
-> 306
