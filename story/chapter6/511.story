@1 black
[wait 0.5] [music 20]
@2 black
gal: ……
@3 black
ore: ……
[question 2]
* … [kano +0] [gal +0] -> 515
* … [kano +0] [gal +0] -> 513
* … [kano +0] [gal +0] -> 512
