@1 black
[wait 0.5] [music 8 fade] [thread gal] [phone-open]
@2 black
ore>gal … [wait 0.3]
@3 black
[wait 3] [read gal]
@4 black
gal> … [wait 6]
gal> … [wait 4]
gal> … [wait 2]
gal> …
@7 black
[tap]
[gauge gal]
-> 419
