@1 black
[wait 0.5] [music 11]
gal> …
[thread-list] [phone-open]
……
……
[thread gal]
ore>gal … [wait 0.5]
[wait 3] [read gal]
gal> … [wait 3]
gal> …
[question 2]
* … [kano +0] [gal +0] -> 410
* … [kano +0] [gal +0] -> 424
* … [kano +0] [gal +0] -> 425
