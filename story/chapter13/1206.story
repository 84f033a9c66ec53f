@1 black
[wait 0.5] [music off fade]
[tap]
@3 black
[fade]
[tap]
@4 black
……
@5 black
gal> … [shake 3 0.3]
@7 black
[thread-list] [phone-open]
@8 black
……
[thread gal]
@9 black
[tap]
@10 black
……
@11 black
……
@12 black
……
@13 black
……
@14 black
[thread-list] [phone-close] [hide-bar]
@15 black
[music 29 fade] [fade]
-> 1207
