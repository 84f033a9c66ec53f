@1 black
[wait 0.5] [music 1 fade]
[fade]
@2 black
……
@3 black
……
[fade]
@4 black
……
@5 black
……
[fade]
@6 black
……
@7 black
……
@8 black
gal> …
@9 black
ore: ……
[thread-list] [phone-open]
@10 black
[wait 2] [thread gal]
@11 black
……
@12 black
……
@13 black
ore>gal … [wait 0.5]
@14 black
[wait 2] [read gal]
@15 black
gal> … [wait 2]
@17 black
……
@18 black
ore: ……
@19 black
……
@20 black
[wait 1] [thread-list]
@21 black
[wait 1] [thread kano]
@22 black
ore>kano … [wait 2]
@23 black
[wait 4] [read kano]
@24 black
……
@25 black
……
@26 black
kano> … [wait 1.5]
@27 black
……
@28 black
ore>kano … [wait 0.3]
@29 black
[wait 1.7] [read kano]
@30 black
…… [phone-close]
@32 black
[music off fade] [fade]
-> 401
