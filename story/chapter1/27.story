@1 black
[wait 0.5] [music 4]
kano: …
@2 black
ore: …
@3 black
kano: …
@4 black
ore: …
@5 black
[effect SE_WALK_M]
@7 black
kano: …
[gauge kano]
@8 black
[fade]
-> 8
