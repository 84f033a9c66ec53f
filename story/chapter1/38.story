@1 black
[wait 0.1]
[tap]
[gauge kano]
-> 4
