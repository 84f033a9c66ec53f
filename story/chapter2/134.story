@1 black
[wait 0.5] [music 17 fade]
@2 black
ore: …
@3 black
kano: …
@4 black
…
@5 black
ore: …
@6 black
[effect SE_WALK_W]
@7 black
[tap]
@8 black
[tap]
[tap]
@9 black
kano: …
@10 black
ore: …
@11 black
…
@12 black
kano: …
@13 black
ore: …
@14 black
[music off fade] [fade]
-> 133
