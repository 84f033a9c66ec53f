@1 black
[wait 0.5] [music 11]
@2 black
ore: …… [effect SE_GIWAKU1]
@3 black
gal: ……
@4 black
gal: ……
@5 black
ore: ……
@6 black
ore: ……
@7 black
gal: ……
@8 black
[gauge gal]
-> 525
