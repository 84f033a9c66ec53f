@1 black
[wait 0.5] [music off fade]
@2 black
……
@3 black
ore: ……
@4 black
gal: ……
@5 black
gal: ……
@6 black
ore: …… [effect SE_GIWAKU1]
@7 black
…… [music 11 fade]
@8 black
ore: ……
@9 black
gal: ……
@10 black
[fade]
@11 black
ore: ……
@12 black
[tap]
@13 black
ore: ……
@14 black
kano: ……
@15 black
[music off fade] [fade]
@16 black
……
@17 black
ore: …… [effect SE_GIWAKU2]
@18 black
gal: ……
@19 black
[gauge gal]
-> 530
