@1 black
[loading]
[wait 0.5] [music off]
@2 black
[tap]
@3 black
[music 3 fade] [fade]
@4 black
[tap]
…
@5 black
kano: …
@6 black
…
@7 black
… [effect SE_WALK_M]
[music off fade] [fade]
@8 black
kano: … [effect SE_GIWAKU2]
@9 black
…
@10 black
[effect SE_DASH0] [music off fade] [fade]
-> 1204
