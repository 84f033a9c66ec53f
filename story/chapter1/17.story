@1 black
[wait 0.5] [music 10]
[tap]
@2 black
kano: …
@3 black
kano: …
@4 black
ore: …
@5 black
kano: …
@6 black
kano: …
@7 black
[timed 2]
* … [hit] -> 19
* … -> 18
timeout -> 37
