@1 black
[wait 0.5] [music 1 fade]
@2 black
……
@3 black
……
@4 black
……
@9 black
……
@10 black
[wait 0.5]
@11 black
……
@12 black
[question 0]
* … [kano +0] -> 201
* … [kano +0] -> 202
* … [kano +0] -> 203
