!cleared-road
!bad-end retry 416

@1 black
[loading]
[wait 0.5] [music 4 fade]
[tap]
[tap]
[fade]
@2 black
kano: ……
@3 black
ore: ……
@4 black
kano: ……
@5 black
kano: ……
@6 black
……
@7 black
[effect SE_KOTO]
@8 black
[wait 0.3]
@9 black
kano: ……
@10 black
kano: ……
@11 black
[effect SE_DASH0]
[fade]
@12 black
[tap]
……
……
@13 black
……
@14 black
ore: …… [effect SE_GIWAKU2]
@15 black
……
@16 black
……
@17 black
……
@18 black
……
@19 black
……
@20 black
[{item}]を手に入れました [get ITEM_KOBAKO]
@21 black
[tap]
[wait 0.2] [effect SE_TRAIN1]
[wait 0.1] [effect SE_TRAIN2]
