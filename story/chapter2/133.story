!chapter-end

@1 black
[loading]
[wait 0.5] [music 2 fade]
[tap]
[fade]
@3 black
… [effect SE_DOOR_OPEN]
@4 black
ore: …
@5 black
？？？: … [effect SE_DOOR_CLOSE]
@6 black
…
@7 black
ore: …
@8 black
…
@9 black
？？？: …
@10 black
ore: …
@11 black
…
@12 black
？？？: … [effect SE_GIWAKU2]
@13 black
ore: …
@14 black
…
