@1 black
[loading]
[wait 0.5] [music off]
[tap]
[music 6] [fade]
@2 black
……
@3 black
kano: ……
@4 black
ore: ……
@5 black
kano: ……
@6 black
kano: ……
@7 black
ore: ……
[question 0]
* … [kano +0] [gal +0] -> 420
* … [kano +0] [gal +0] -> 421
* … [kano +0] [gal +0] -> 402
