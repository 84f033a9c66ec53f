@1 black
[wait 0.5] [music off]
ore: …
@2 black
kano: …
[music 11 fade] [fade]
@3 black
…… [effect SE_KAIHI]
@4 black
[fade]
…
@5 black
ore: …
-> 609
