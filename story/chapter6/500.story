@1 black
[wait 0.5] [music off fade]
[tap]
[music 15] [fade]
@3 black
……
@4 black
……
@5 black
gal> …
@6 black
[thread-list] [phone-open]
@7 black
…… [thread gal]
@8 black
……
@9 black
ore>gal … [wait 0.5]
@10 black
[wait 2] [read gal]
@11 black
gal> …
@12 black
……
@13 black
[thread-list] [phone-close]
@14 black
……
@15 black
……
@16 black
……
@17 black
……
@18 black
……
[fade]
@19 black
……
@20 black
……
@21 black
……
@22 black
…… [effect SE_DOOR_OPEN]
@23 black
……
@24 black
[effect SE_DOOR_CLOSE] [fade]
-> 501
