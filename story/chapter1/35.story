!chapter-end

@1 black
[wait 0.5] [music 4]
[tap]
…
@2 black
kano: …
@3 black
[fade]
@5 black
[tap]
@6 black
…
@7 black
…
