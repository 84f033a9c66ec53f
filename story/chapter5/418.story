@1 black
[wait 0.5] [music 17] [thread gal] [phone-open]
@4 black
ore>gal … [wait 0.3]
@5 black
[wait 3] [read gal]
@6 black
gal> … [wait 2]
@7 black
gal> …
[tap]
[gauge gal]
-> 419
