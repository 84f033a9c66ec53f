@1 black
[loading]
[wait 0.5] [music off fade]
[tap]
……
@2 black
……
[fade]
@3 black
…… [music 8]
[thread gal] [phone-open]
ore>gal …
[phone-close]
[fade]
@4 black
[tap]
[fade]
@5 black
…… [effect SE_SLIDE_DOOR]
@6 black
gal: ……
[question 1]
* … [kano +0] [gal +0] -> 333
* … [kano +0] [gal +0] -> 308
* … [kano +0] [gal +0] -> 334
