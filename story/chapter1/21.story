!cleared-road
!bad-end retry 5

@1 black
[wait 0.5]
@3 black
[music 1 fade] [fade]
@4 black
kano> …
@5 black
…
@6 black
…… [thread-list] [phone-open]
@7 black
[thread kano]
@8 black
…
@9 black
…
@10 black
ore: …
@11 black
…
@12 black
…
@13 black
…
@14 black
…… [screenshot]
@15 black
[{item}]を手に入れました [get ITEM_SS]
ore: …… [phone-close]
@16 black
……
