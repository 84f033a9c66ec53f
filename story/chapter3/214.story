@1 black
[wait 0.5] [music 10]
@2 black
kano: …
@3 black
… [effect SE_DON1]
@4 black
kano: …
@5 black
ore: …
@6 black
…
@7 black
kano: …
@8 black
[timed 2]
* … -> 215
* … [hit] -> 216
timeout -> 230
