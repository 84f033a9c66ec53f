@1 black
[wait 0.5] [music off]
@2 black
……
@3 black
……
@4 black
[fade]
-> 219
