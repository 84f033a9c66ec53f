@1 sky morning
[wait 0.1] [music off]
-> 101 102
