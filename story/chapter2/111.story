@1 black
[wait 0.5] [music 6]
@2 black
……
@3 black
……
@5 black
[effect SE_SLIDE_DOOR] [fade]
-> 128
