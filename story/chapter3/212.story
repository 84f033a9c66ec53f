@1 black
[wait 0.5] [music 10]
@2 black
kano: …
@3 black
kano: …
@4 black
ore: …
@5 black
…
@6 black
kano: …
@7 black
[timed 1]
* … [hit] -> 214
* … -> 213
timeout -> 230
