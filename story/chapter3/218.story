!cleared-road
!bad-end retry 208

@1 black
[wait 0.5] [music 4]
@2 black
…
@3 black
[wait 0.5]
@4 black
ore: …
@5 black
…
@6 black
…
@7 black
…
@8 black
[music off fade] [fade]
@9 black
[loading]
[wait 0.5] [effect SE_TRAIN1]
[effect SE_TRAIN2]
[tap]
[stop SE_TRAIN2]
[tap]
@10 black
[effect SE_DOOR_CLOSE] [music 1 fade] [fade]
@11 black
[tap]
@12 black
ore: …
@13 black
…
@14 black
… [effect SE_GIWAKU2]
@15 black
ore: …
@16 black
…
@17 black
…
@18 black
…
@19 black
ore: …
@20 black
…
@21 black
[{item}]を手に入れました [get ITEM_SOCKS]
@22 black
[effect SE_PHONE_CALLFROM] [music off]
@23 black
ore: ……
@24 black
[effect SE_PHONE_BTN] [stop SE_PHONE_CALLFROM]
@25 black
？？？: …… [music 17]
@26 black
……
@27 black
ore: ……
@28 black
？？？: ……
@29 black
……
