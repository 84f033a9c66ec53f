@1 black
[loading]
[wait 0.5] [music off]
[music 20]
[fade]
@3 black
gal: ……
@4 black
ore: …… [effect SE_SHOCK]
@5 black
gal: ……
@6 black
ore: ……
@7 black
……
@8 black
……
@9 black
……
@10 black
[question 0]
* … [kano +0] [gal +0] -> 505
* … [kano +0] [gal +0] -> 504
* … [kano +0] [gal +0] -> 503
