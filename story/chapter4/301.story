@1 black
[wait 0.5] [music 1] [thread kano] [phone-open]
ore>kano … [wait 0.5]
@2 black
[wait 2] [read kano]
@3 black
kano> … [wait 1]
@5 black
……
[gauge kano]
-> 302
