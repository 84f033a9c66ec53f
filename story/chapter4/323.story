@1 black
[wait 0.5] [music 10]
[loading]
@3 black
[fade]
@4 black
[tap]
@5 black
……
-> 338
