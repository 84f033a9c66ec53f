@1 black
[wait 0.5] [music 20]
@2 black
gal: ……
@3 black
ore: ……
@6 black
…… [music off fade]
@7 black
……
@8 black
[tap]
@9 black
ore: ……
@10 black
gal: ……
@11 black
ore: …… [music 15]
@12 black
gal: ……
@13 black
[wait 0.2] [effect SE_WALK_W]
[effect SE_WALK_M] [fade]
-> 531
