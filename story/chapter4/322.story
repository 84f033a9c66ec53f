@1 black
[wait 0.5] [music 11]
[tap]
@2 black
ore: ……
@3 black
…… [effect SE_GIWAKU2]
@4 black
[tap]
@5 black
[tap]
@6 black
……
@7 black
[effect SE_PAGE]
@8 black
[tap]
@9 black
ore: ……
@10 black
……
@11 black
……
@12 black
……
@13 black
[{item}]を手に入れました。 [get ITEM_SCHEDULE]
……
@14 black
……
@15 black
…… [music 10]
@16 black
[effect SE_DOOR_OPEN_LAUGH] [fade]
@17 black
[effect SE_DASH1]
@18 black
[tap]
-> 323
