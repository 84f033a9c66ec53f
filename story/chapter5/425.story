@1 black
[music 11] [thread gal] [phone-open]
@2 black
ore>gal …
@3 black
ore>gal …
@4 black
[wait 3] [read gal]
@5 black
gal> …
@6 black
ore>gal … [wait 2]
@7 black
gal> …
[gauge gal]
@8 black
……
……
@9 black
[music off fade] [fade] [phone-close]
-> 411
