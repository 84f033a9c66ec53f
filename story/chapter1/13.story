!chapter-end

@1 black
[wait 0.5] [music off]
@2 black
…
@3 black
ore: … [music 17 fade]
@4 black
…
@5 black
？？？: …
@6 black
…
[fade]
@7 black
ore: …
[music off fade] [fade]
@8 black
[tap]
…
@9 black
[tap]
