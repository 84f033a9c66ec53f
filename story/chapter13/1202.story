@1 black
[wait 0.5] [music off]
[tap]
[tap]
[music 1 fade] [fade]
@2 black
……
@3 black
gal> …
@4 black
……
@5 black
[thread-list] [phone-open]
@6 black
ore: ……
@7 black
[thread gal]
@8 black
ore>gal …
@9 black
ore>gal … [wait 0.2]
@10 black
[wait 2.5] [read gal]
@11 black
gal> … [wait 2.5]
@12 black
gal> …
@13 black
……
@14 black
……
@15 black
……
@16 black
……
@17 black
ore>gal … [wait 0.2]
@18 black
[wait 2.5] [read gal]
@19 black
gal> …
@20 black
ore>gal …
@21 black
[thread-list] [phone-close]
@22 black
……
@23 black
[music off fade] [fade]
-> 1203
