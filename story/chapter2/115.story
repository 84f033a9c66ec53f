@1 black
[wait 0.5] [music 13]
@2 black
……
@3 black
[tap]
@4 black
……
@5 black
…… [effect SE_SHOCK] [shake 2 0.5]
@6 black
……
@7 black
……
@8 black
……
@9 black
……
@10 black
…… [effect SE_DASH0] [music off fade]
@11 black
[fade]
-> 133
