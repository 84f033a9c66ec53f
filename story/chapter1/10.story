@1 black
[loading]
[wait 0.5] [effect SE_TRAIN1] [music 4]
… [effect SE_TRAIN2]
[wait 2]
[wait 1] [stop SE_TRAIN2]
[fade]
@2 black
[tap]
[effect SE_DOOR_OPEN] [fade]
@3 black
kano: …
@5 black
ore: … [effect SE_DOOR_CLOSE]
@7 black
…
@8 black
kano: …
@9 black
ore: …
@10 black
…
@13 black
kano: …
[fade]
@14 black
ore: …
@15 black
…
@16 black
[question 3]
* … [kano +0] -> 32
* … [kano +0] -> 33
* … [kano +0] -> 11
