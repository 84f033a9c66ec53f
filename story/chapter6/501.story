@1 black
[loading]
[wait 0.5] [music 15]
[tap]
[fade]
@2 black
[tap]
@3 black
……
@4 black
……
[fade]
@5 black
……
[fade]
@6 black
……
@7 black
……
@8 black
gal: …… [music off fade]
@9 black
ore: …… [shake 3 0.3]
@10 black
[wait 0.5]
ore: …… [music 8 fade]
gal: ……
@11 black
ore: ……
@12 black
gal: ……
@13 black
gal: ……
@14 black
ore: ……
@15 black
gal: ……
@16 black
……
@17 black
gal: ……
@18 black
…… [effect SE_WALK_W]
@19 black
ore: ……
@20 black
…… [effect SE_DASH0]
@21 black
……
@22 black
[music off fade] [fade]
-> 502
