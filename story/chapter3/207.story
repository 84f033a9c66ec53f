@1 black
[wait 0.5] [music 3] [call-from kano] [phone-open]
@2 black
……
@3 black
[effect SE_PHONE_BTN] [call-talk kano]
@4 black
kano: …
@5 black
ore: …
@6 black
kano: …
@7 black
ore: …
@8 black
…
@9 black
kano: …
@10 black
ore: …
@14 black
[call-end kano]
@15 black
…… [music off fade]
@16 black
[turning-point]
* … -> 208
* … -> 232
