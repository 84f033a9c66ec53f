@1 black
[wait 0.5] [music 10]
@2 black
…
@3 black
kano: …
ore: …
@4 black
…
@5 black
[timed 0]
* … -> 39
* … [hit] -> 15
timeout -> 37
