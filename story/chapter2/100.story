@1 black
[wait 0.1] [music off]
-> 101 102
