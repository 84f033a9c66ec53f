@1 black
[wait 0.5] [music off]
@2 black
kano: …
@3 black
ore: …
@4 black
kano: … [music 11]
@5 black
kano: …
@6 black
ore: …
@7 black
kano: …
@8 black
ore: …
@9 black
[wait 1.5]
@11 black
kano: …
@12 black
[turning-point]
* … -> 120
* … -> 119
