@1 black
[wait 0.5] [music 18]
@2 black
……
@3 black
……
@4 black
……
@5 black
……
@6 black
[music off fade] [fade]
@7 black
[tap]
@8 black
……
@9 black
……
@10 black
……
@11 black
…… [effect SE_GIWAKU2]
[fade]
-> 416
