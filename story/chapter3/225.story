@1 black
[wait 0.5] [music 4]
ore: …
@2 black
…
@3 black
？？？: … [music off]
[fade]
-> 228
