@1 black
[wait 0.5] [music 1]
@2 black
……
@3 black
[thread-list] [phone-open]
@4 black
[thread kano]
@5 black
ore>kano …
@6 black
[wait 1]
@7 black
…… [read kano]
@8 black
kano> … [wait 2]
@9 black
kano> …
@10 black
ore>kano …
@11 black
ore>kano …
@12 black
kano> … [wait 2]
@13 black
kano> …
@14 black
……
@15 black
kano> …
@16 black
…… [thread-list] [phone-close]
@17 black
[gauge kano]
@18 black
[fade]
-> 204
