@1 black
[wait 0.5] [music off] [thread gal] [phone-open]
ore>gal … [wait 0.3] [effect SE_GIWAKU1]
[wait 3] [read gal]
gal> …
[tap]
[gauge gal]
-> 419
