@1 black
[wait 0.5] [music 4 fade]
@4 black
[tap]
kano: …
@5 black
ore: …
@6 black
…
@8 black
[fade]
-> 10
