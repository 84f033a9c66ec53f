@1 black
[loading]
[wait 0.5] [music 1]
[tap]
@2 black
[effect SE_PHONE_CALLFROM loop]
@3 black
[tap]
[fade]
@4 black
[tap]
@5 black
ore: ……
@6 black
……
@8 black
[wait 0.5] [effect SE_PHONE_BTN] [stop SE_PHONE_CALLFROM]
ore: …
@9 black
？？？: …
@12 black
ore: …
@13 black
…
@14 black
？？？: …
@15 black
ore: …
@16 black
[effect SE_PHONE_BTN]
@17 black
……
@18 black
[tap]
[music off fade] [fade]
-> 205
