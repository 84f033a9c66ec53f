@1 black
[loading]
[wait 0.5] [music off]
[music 4 fade] [fade]
@2 black
[tap]
@3 black
……
[question 2]
* … [kano +0] [gal +0] -> 225
* … [kano +0] [gal +0] -> 227
* … [kano +0] [gal +0] -> 226
