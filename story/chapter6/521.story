@1 black
[wait 0.5] [music 11 fade]
@2 black
[tap]
@3 black
gal: ……
@4 black
[wait 0.7] [effect SE_DOOR_CLOSE]
@5 black
[wait 0.7]
@6 black
[wait 0.7]
@7 black
[tap]
……
@8 black
[question 4]
* … [kano +0] [gal +0] -> 522
* … [kano +0] [gal +0] -> 524
* … [kano +0] [gal +0] -> 523
