@1 black
[wait 0.5] [music 11 fade]
@2 black
…
@3 black
ore: …
@6 black
？？？: …
@7 black
[music 3 fade] [fade]
@9 black
…
@10 black
kano: …
@11 black
…
@12 black
ore: …
@14 black
[effect SE_DASH0] [music off fade] [fade]
@15 black
[loading]
[wait 0.5] [effect SE_TRAIN1]
[effect SE_TRAIN2]
[tap]
[stop SE_TRAIN2]
[tap]
[music 11] [fade]
@16 black
[effect SE_INTERPHONE]
[tap]
@17 black
？？？: …
@18 black
[fade]
@19 black
[tap]
@20 black
[effect SE_DOOR_OPEN] [fade]
@21 black
…
-> 231
