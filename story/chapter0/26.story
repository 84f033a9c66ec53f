@2 black
[turning-point]
? …
* … -> 36
* … -> 12
[fade]
