@1 black
[wait 0.5] [music 10]
@2 black
[tap]
kano: …
@3 black
ore: …
@4 black
[timed 0]
* … -> 211
* … [hit] -> 212
timeout -> 230
