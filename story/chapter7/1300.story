@1 black
[loading]
@2 black
[wait 0.5] [music 23]
[tap]
@3 black
…
@4 black
…
@5 black
[effect SE_WALK_M]
@6 black
…
@7 black
ore: …
…
@8 black
…
@9 black
[tap]
@10 black
…
@11 black
[tap]
@12 black
…
-> 600 1000
