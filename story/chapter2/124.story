@1 black
[wait 0.5] [music 10]
@2 black
kano: …
@3 black
ore: …
@4 black
kano: …
@5 black
[timed 2]
* … [hit] -> 126
* … -> 125
timeout -> 134
