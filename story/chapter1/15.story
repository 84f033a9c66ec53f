@1 black
[wait 0.5] [music 10]
[tap]
@2 black
kano: …
@3 black
ore: …
@4 black
kano: …
@5 black
[timed 1]
* … [hit] -> 17
* … -> 16
timeout -> 37
