@1 black
[wait 0.5] [music 6]
@2 black
……
@3 black
……
@4 black
……
[{item}]を手に入れました [get ITEM_TICKET]
@5 black
[fade]
-> 110
