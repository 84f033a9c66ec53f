!chapter-end

@1 black
[wait 0.5] [music 4]
[fade]
@2 black
…
@5 black
[effect SE_DOOR_OPEN] [fade]
@6 black
kano: …
@7 black
[effect SE_DOOR_CLOSE] [fade]
@8 black
…
[gauge kano]
[tap]
