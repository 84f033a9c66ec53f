@1 black
[loading]
[wait 0.5] [music off fade]
@2 black
gal> …
@3 black
[wait 2] [thread-list] [phone-open]
@4 black
……
@5 black
[thread gal]
@6 black
ore>gal … [wait 0.2]
@7 black
[wait 0.1] [read gal]
ore: ……
[question 3]
* … [kano +0] [gal +0] -> 418
* … [kano +0] [gal +0] -> 443
* … [kano +0] [gal +0] -> 442
