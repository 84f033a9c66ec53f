@1 black
[wait 0.5] [music off fade]
@2 black
ore: ……
@3 black
kano: ……
@4 black
ore: ……
@5 black
kano: ……
@6 black
ore: ……
@7 black
[wait 2] [effect SE_WALK_W]
@8 black
[wait 2]
-> 417
