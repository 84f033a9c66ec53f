!ending 4

@1 black
[loading]
[wait 0.5] [music off]
@2 black
[tap]
@3 black
[effect SE_WALK_W]
[fade]
@4 black
[tap]
@5 black
gal: ……
gal: ……
@6 black
gal: ……
@7 black
[tap]
@8 black
[tap]
gal: ……
@9 black
gal: ……
@10 black
gal: ……
[tap]
@11 black
[tap]
@12 black
gal: ……
gal: ……
@13 black
[tap]
@14 black
gal: ……
