@1 black
[loading]
[wait 0.5] [music off]
@4 black
[music 3 fade] [fade]
@5 black
[tap]
ore: …
@6 black
gal: …
@7 black
ore: …
@8 black
…
@9 black
gal: …
@10 black
ore: …
@11 black
……
[wait 0.5] [hide-bar]
@12 black
[music off fade] [fade]
-> 1202
