@1 black
[wait 0.5] [music 4]
@3 black
[fade]
@4 black
…
@5 black
kano: …
@6 black
…
[gauge kano]
-> 35
