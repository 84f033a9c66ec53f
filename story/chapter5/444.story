@1 black
[loading]
[wait 0.5] [music off]
[fade]
@2 black
……
@3 black
…… [music 14 fade]
……
@4 black
……
@5 black
……
@6 black
……
@7 black
……
@8 black
[wait 1] [call-screen kano] [phone-open]
@9 black
[wait 3] [call-to kano]
@10 black
kano: …… [call-talk kano]
@11 black
ore: ……
@12 black
kano: ……
@13 black
kano: ……
@14 black
[call-end kano]
@15 black
……
@16 black
…… [phone-close]
@17 black
……
@18 black
……
@19 black
……
@20 black
……
@21 black
[effect SE_GIWAKU2] [music 11 fade]
@22 black
……
@23 black
……
[{item}]を手に入れました。 [get ITEM_MEISAI]
@24 black
……
@25 black
[tap]
@26 black
[tap]
@27 black
……
@28 black
……
@29 black
係員: …… [music 14]
@30 black
……
@31 black
……
@32 black
[effect SE_WALK_M] [music off fade] [fade]
@33 black
[tap]
[fade]
@34 black
[tap]
-> 441
