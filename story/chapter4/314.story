@1 black
[wait 0.5] [music 1]
ore>kano … [wait 0.5]
@2 black
[wait 2] [read kano]
kano> … [wait 2]
@3 black
kano> …
@4 black
……
@5 black
……
@6 black
……
@7 black
[gauge kano]
-> 302
