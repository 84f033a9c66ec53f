@1 black
[wait 0.5] [music 10]
@2 black
kano: …
@3 black
ore: …
@4 black
kano: …
@5 black
ore: …
@6 black
[timed 0]
* … -> 121
* … [hit] -> 122
timeout -> 134
