@1 black
[wait 0.5] [music 1 fade]
[fade]
@2 black
[tap]
……
……
……
@3 black
[tap]
@4 black
……
@6 black
[fade]
@7 black
gal: ……
@8 black
[fade]
@9 black
……
@10 black
……
……
@11 black
[phone-open]
@12 black
[thread gal]
@13 black
ore>gal … [wait 1]
@14 black
……
@15 black
[wait 2]
[wait 2] [read gal]
@16 black
gal> … [wait 2]
@17 black
gal> … [wait 2]
@18 black
……
@20 black
……
ore>gal … [wait 2]
[wait 2] [phone-close]
@21 black
kano> …
@22 black
[thread-list] [phone-open]
……
[thread kano]
……
[question 0]
* … [kano +0] [gal +0] -> 301
* … [kano +0] [gal +0] -> 313
* … [kano +0] [gal +0] -> 314
