@1 black
[wait 0.5] [music off fade]
@2 black
…… [effect SE_SHOCK]
@3 black
…… [music 7]
@4 black
……
@5 black
……
@6 black
……
@7 black
……
@8 black
……
@9 black
gal: ……
@10 black
[wait 0.3] [music off fade]
@11 black
[effect SE_BINTA] [music off]
[fade]
@12 black
……
@13 black
ore: …… [music 17]
@14 black
gal: ……
@15 black
[gauge gal]
@16 black
[wait 0.5] [music off fade]
-> 521
