@1 black
[wait 0.5] [music off]
kano: …
@2 black
ore: …
@3 black
… [music 6 fade]
@4 black
kano: …
@5 black
ore: …
@6 black
…
@7 black
[gauge kano]
@8 black
kano: …
@9 black
[music off fade] [fade]
-> 133
