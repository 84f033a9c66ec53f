@1 black
[wait 0.5] [music 22 fade]
@2 black
……
[fade]
@3 black
……
@4 black
……
@5 black
……
@6 black
……
[fade]
@7 black
[gauge gal]
……
@8 black
……
@9 black
……
@10 black
…… [music 11 fade]
@11 black
[fade]
@12 black
…… [effect SE_GIWAKU2]
@13 black
……
-> 536
