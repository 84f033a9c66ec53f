@1 black
[wait 0.5] [music 10]
@2 black
kano: ……
@3 black
[timed 0]
* … [hit] -> 325
* … -> 324
timeout -> 337
