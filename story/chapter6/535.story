@1 black
[wait 0.5] [music off fade]
@2 black
……
@3 black
……
@4 black
…… [music 17]
@5 black
……
@7 black
[gauge gal]
-> 536
