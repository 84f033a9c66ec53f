@1 black
[music off] [thread gal] [phone-open]
ore>gal … [music 17]
[wait 3] [read gal]
gal> … [wait 3]
gal> … [wait 2]
[gauge gal]
……
[music off fade] [fade] [phone-close]
-> 411
