@1 black
[wait 0.1]
-> 6
