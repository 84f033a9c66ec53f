@1 black
[wait 0.5] [music 4]
kano: …
@2 black
ore: …
@3 black
…
@4 black
[gauge kano]
[fade]
-> 35
