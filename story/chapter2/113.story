@1 black
[wait 0.5] [music 7]
@2 black
……
@3 black
……
@4 black
[music off fade] [fade]
-> 128
