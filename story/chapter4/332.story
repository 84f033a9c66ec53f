!cleared-road
!bad-end retry 320

@1 black
[loading]
[wait 0.5] [music 31]
@2 black
[tap]
@3 black
[effect SE_TRAIN2] [fade]
@4 black
…… [effect SE_TRAIN1]
@5 black
……
@6 black
……
@7 black
……
@8 black
……
@9 black
……
@10 black
……
@11 black
……
@12 black
[music off fade] [fade]
@13 black
[tap]
@15 black
ore: ……
@16 black
……
@17 black
ore: …… [music 17 fade]
@18 black
…… [effect SE_TRAIN3]
@20 black
……
@21 black
…… [effect SE_DASH1]
[{item}]を手に入れました [get ITEM_GOMI]
[effect SE_TRAIN2]
