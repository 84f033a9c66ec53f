@1 black
[wait 0.5] [music 6]
@2 black
[effect SE_SLIDE_DOOR] [fade]
@3 black
……
[tap]
@6 black
……
@7 black
[turning-point]
* … -> 112
* … -> 111
