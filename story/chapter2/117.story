@1 black
[wait 0.5] [music 12 fade]
@2 black
……
@3 black
……
@4 black
……
@5 black
[tap]
[fade]
-> 133
