@1 black
[loading]
[wait 0.5] [music off]
[tap]
[wait 1.5] [effect SE_BELL_DOOR]
[music 14] [fade]
@2 black
……
[fade]
@3 black
……
@4 black
……
@11 black
gal: ……
@12 black
ore: ……
@13 black
gal: ……
[fade]
@14 black
gal: ……
@15 black
ore: ……
@16 black
[question 2]
* … [kano +0] [gal +0] -> 336
* … [kano +0] [gal +0] -> 335
* … [kano +0] [gal +0] -> 311
