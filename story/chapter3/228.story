@1 black
[wait 0.5] [music off]
@2 black
[fade]
@3 black
gal: … [music 8]
@4 black
[tap]
[gauge gal]
@5 black
ore: …
@6 black
…
@7 black
gal: …
@8 black
[fade]
@9 black
ore: …
@10 black
…
@11 black
gal: …
@12 black
ore: …
-> 229
