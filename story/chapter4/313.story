@1 black
[wait 0.5] [music 1]
ore>kano … [wait 0.5]
@2 black
[wait 2] [read kano]
kano> …
@3 black
kano> …
@4 black
……
@5 black
[gauge kano]
-> 302
