@1 black
[wait 0.5] [music off]
@2 black
…
@3 black
…
@4 black
kano: … [effect SE_GIWAKU2]
@5 black
ore: …
@6 black
… [music 6 fade]
@7 black
…
[gauge kano]
@8 black
[music off fade] [fade]
-> 133
