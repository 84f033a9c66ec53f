@1 black
[wait 0.5] [music 17]
[tap]
…… [music off fade]
@2 black
[effect SE_GIWAKU2]
@3 black
ore: …… [music 7]
@4 black
kano: ……
@5 black
ore: ……
@6 black
kano: …… [music 17 fade]
@8 black
……
-> 405
