@1 black
[wait 0.5] [music 8]
gal: ……
@2 black
ore: ……
@3 black
gal: ……
@4 black
……
@5 black
…… [effect SE_WALK_W]
@6 black
ore: ……
@7 black
…… [effect SE_DASH0]
@8 black
[music off fade] [fade]
-> 310
