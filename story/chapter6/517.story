@1 black
[loading]
[wait 0.5] [music off fade]
[tap]
[fade]
@2 black
[music 11 fade]
@3 black
gal: ……
@4 black
ore: ……
[fade]
@14 black
[tap]
@15 black
[tap]
@16 black
[music off fade] [fade]
@17 black
……
@18 black
[effect SE_DOOR_OPEN]
@19 black
……
@20 black
gal: ……
@21 black
……
[effect SE_DON2] [fade]
@23 black
…… [effect SE_HOLD]
@24 black
[fade]
@25 black
[tap]
@26 black
…… [music 21 fade]
@27 black
[question 3]
* … [kano +0] [gal +0] -> 518
* … [kano +0] [gal +0] -> 519
* … [kano +0] [gal +0] -> 520
