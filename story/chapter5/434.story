@1 black
[wait 0.5] [music 13]
@2 black
kano: ……
@3 black
[timed 3]
* … [hit] -> 436
* … -> 435
timeout -> 445
