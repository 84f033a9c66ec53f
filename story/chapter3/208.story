@1 black
[wait 0.5] [music off] [call-end kano] [phone-open]
@3 black
…… [phone-close]
@4 black
…
@5 black
？？？: …
@6 black
ore: … [music 3 fade]
@7 black
…
@8 black
？？？: …
@10 black
[music off fade] [fade]
@12 black
[tap]
@13 black
[call-screen kano] [phone-open]
@14 black
[wait 8] [call-to kano]
@15 black
……
@16 black
[hang-up kano] [phone-close] [turning-point]
* … -> 209
* … -> 210
