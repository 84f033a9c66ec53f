@1 black
[wait 0.5] [music 11 fade]
@2 black
[tap]
@3 black
……
@4 black
……
@5 black
……
@6 black
……
@7 black
ore: …… [music off fade]
@8 black
gal: ……
@9 black
ore: …… [music 17]
@10 black
gal: ……
@11 black
gal: ……
@12 black
gal: ……
@13 black
ore: ……
@14 black
[gauge gal]
[wait 0.1] [music off fade]
-> 506
