@1 black
[wait 0.5] [music off fade]
@2 black
gal: ……
@3 black
ore: ……
@4 black
…… [music 15]
@5 black
……
@6 black
[fade]
-> 526
