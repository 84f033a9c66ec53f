@1 black
[wait 0.5] [music 21]
@2 black
……
@3 black
……
@4 black
…… [music 7 fade]
@5 black
……
@7 black
……
@8 black
gal: …… [music off fade]
@9 black
ore: ……
@11 black
[gauge gal]
-> 521
