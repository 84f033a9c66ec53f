@1 black
[wait 0.5] [music 1]
@3 black
……
@4 black
[fade]
@5 black
[gauge kano]
-> 204
