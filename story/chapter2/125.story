@1 black
[wait 0.5] [music off]
@2 black
… [music 17 fade]
@3 black
kano: …
@4 black
ore: …
@5 black
…
@6 black
[effect SE_WALK_W]
@7 black
kano: …
@8 black
…
@9 black
[music off fade] [fade]
-> 133
