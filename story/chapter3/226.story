@1 black
[wait 0.5] [music 4]
@2 black
ore: …
@3 black
gal: … [music off]
@4 black
ore: … [shake 3 0.3]
@5 black
[fade]
-> 228
