@1 black
[wait 0.5] [music 11]
[tap]
@2 black
……
@3 black
……
@4 black
[tap]
@5 black
ore: ……
@6 black
…… [effect SE_GIWAKU2]
@7 black
……
@8 black
[effect SE_KUSHA] [music off fade]
@9 black
[tap]
[tap]
@10 black
ore: ……
@11 black
……
@12 black
……
@13 black
[fade]
@14 black
…… [music 16]
@15 black
……
@16 black
……
@17 black
[music 11 fade] [fade]
@18 black
……
@19 black
[{item}]を入手しました。 [get ITEM_PHOTO]
-> 322
