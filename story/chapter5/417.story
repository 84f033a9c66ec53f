@1 black
[wait 0.5] [music 1 fade]
@2 black
[tap]
……
@3 black
[tap]
@4 black
ore: ……
@5 black
…… [effect SE_GIWAKU2]
@6 black
[tap]
@7 black
……
@8 black
……
@9 black
……
@11 black
[tap]
@12 black
……
@13 black
……
-> 441
