@1 black
[wait 0.5]
-> 620
