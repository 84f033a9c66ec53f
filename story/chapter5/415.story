@1 black
[wait 0.5] [music 18]
@2 black
……
@3 black
[fade]
[tap]
[fade]
[tap]
@4 black
[fade]
@5 black
[tap]
……
@6 black
[music off fade]
-> 444
