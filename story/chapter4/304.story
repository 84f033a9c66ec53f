@1 black
[wait 0.5] [music 2]
ore: ……
@3 black
kano: ……
@4 black
……
@5 black
…… [effect SE_DASH0]
@6 black
[fade]
-> 306
